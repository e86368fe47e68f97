// SPDX-License-Identifier: GPL-3.0-or-later
// Zip archives, as far as packs need them: written with every file stored
// (the game's files are compressed already); read stored or deflated,
// every size and place checked before a byte is inflated.

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; ++n) {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

export function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

const LOCAL = 0x04034b50;
const CENTRAL = 0x02014b50;
const END = 0x06054b50;
const UTF8_NAMES = 0x0800;

// [{ name, data: Uint8Array }] as the bytes of a zip file.
export function zip(files) {
  const encoder = new TextEncoder();
  const parts = [];
  const central = [];
  let offset = 0;
  for (const file of files) {
    const name = encoder.encode(file.name);
    const crc = crc32(file.data);
    const local = new DataView(new ArrayBuffer(30));
    local.setUint32(0, LOCAL, true);
    local.setUint16(4, 20, true);
    local.setUint16(6, UTF8_NAMES, true);
    local.setUint32(14, crc, true);
    local.setUint32(18, file.data.length, true);
    local.setUint32(22, file.data.length, true);
    local.setUint16(26, name.length, true);
    parts.push(new Uint8Array(local.buffer), name, file.data);
    const entry = new DataView(new ArrayBuffer(46));
    entry.setUint32(0, CENTRAL, true);
    entry.setUint16(4, 20, true);
    entry.setUint16(6, 20, true);
    entry.setUint16(8, UTF8_NAMES, true);
    entry.setUint32(16, crc, true);
    entry.setUint32(20, file.data.length, true);
    entry.setUint32(24, file.data.length, true);
    entry.setUint16(28, name.length, true);
    entry.setUint32(42, offset, true);
    central.push(new Uint8Array(entry.buffer), name);
    offset += 30 + name.length + file.data.length;
  }
  const centralSize = central.reduce((sum, part) => sum + part.length, 0);
  const end = new DataView(new ArrayBuffer(22));
  end.setUint32(0, END, true);
  end.setUint16(8, files.length, true);
  end.setUint16(10, files.length, true);
  end.setUint32(12, centralSize, true);
  end.setUint32(16, offset, true);
  return new Blob([...parts, ...central, new Uint8Array(end.buffer)]);
}

const ZIP64 = 0xffffffff;
const ENCRYPTED = 0x0001;
const LONGEST_COMMENT = 0xffff;

// An archive the page will not read, and why.
export class ZipError extends Error {}

// The entries of a zip (Uint8Array) from its central directory, each with
// where its data lies and the size it says it unpacks to, checked against
// the archive and `limits.entries` before anything is read or inflated.
export function zipEntries(bytes, limits) {
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  let end = bytes.length - 22;
  const first = Math.max(0, end - LONGEST_COMMENT);
  while (end >= first && view.getUint32(end, true) !== END) --end;
  if (end < first) throw new ZipError('not a zip file');
  const count = view.getUint16(end + 10, true);
  const directory = view.getUint32(end + 16, true);
  if (view.getUint16(end + 4, true) !== 0 || view.getUint16(end + 6, true) !== 0 || view.getUint16(end + 8, true) !== count) {
    throw new ZipError('a zip split over several files');
  }
  if (count === 0xffff || directory === ZIP64) throw new ZipError('a zip too large for this page (zip64)');
  if (count > limits.entries) throw new ZipError(`more than ${limits.entries} files in it`);
  const decoder = new TextDecoder();
  const entries = [];
  let at = directory;
  for (let i = 0; i < count; ++i) {
    if (at + 46 > end || view.getUint32(at, true) !== CENTRAL) throw new ZipError('damaged zip file');
    const nameLength = view.getUint16(at + 28, true);
    if (at + 46 + nameLength > end) throw new ZipError('damaged zip file');
    const entry = {
      name: decoder.decode(bytes.subarray(at + 46, at + 46 + nameLength)),
      flags: view.getUint16(at + 8, true),
      method: view.getUint16(at + 10, true),
      crc: view.getUint32(at + 16, true),
      packed: view.getUint32(at + 20, true),
      size: view.getUint32(at + 24, true),
    };
    const local = view.getUint32(at + 42, true);
    at += 46 + nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
    if ([entry.packed, entry.size, local].includes(ZIP64)) throw new ZipError(`${entry.name}: too large for this page (zip64)`);
    if (local + 30 > bytes.length || view.getUint32(local, true) !== LOCAL) throw new ZipError(`${entry.name}: damaged zip entry`);
    entry.start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
    if (entry.start + entry.packed > bytes.length) throw new ZipError(`${entry.name}: cut short`);
    entries.push(entry);
  }
  return entries;
}

// Raw deflate inflated to at most `size` bytes: a stream that makes more
// than its entry says is stopped there rather than filling the memory.
async function inflate(packed, size, name) {
  const reader = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
  const data = new Uint8Array(size);
  let length = 0;
  try {
    for (let part = await reader.read(); !part.done; part = await reader.read()) {
      if (length + part.value.length > size) throw new ZipError(`${name}: larger than the zip says`);
      data.set(part.value, length);
      length += part.value.length;
    }
  } catch (error) {
    reader.cancel().catch(() => {});
    throw error instanceof ZipError ? error : new ZipError(`${name}: damaged compressed data`);
  }
  if (length !== size) throw new ZipError(`${name}: smaller than the zip says`);
  return data;
}

// The bytes of one entry of zipEntries, inflated to no more than the size
// it gives (which is the caller's to judge first) and checked.
export async function readEntry(bytes, entry) {
  const { name } = entry;
  if (entry.flags & ENCRYPTED) throw new ZipError(`${name}: encrypted`);
  if (entry.method !== 0 && entry.method !== 8) throw new ZipError(`${name}: compressed in a way this page does not read`);
  if (entry.method === 0 && entry.packed !== entry.size) throw new ZipError(`${name}: damaged zip entry`);
  const packed = bytes.subarray(entry.start, entry.start + entry.packed);
  const data = entry.method === 0 ? packed : await inflate(packed, entry.size, name);
  if (crc32(data) !== entry.crc) throw new ZipError(`${name}: checksum mismatch`);
  return data;
}
