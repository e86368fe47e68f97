// Machine state, memory access, operand decoding and the flag logic of the
// arithmetic, shift and condition units.

#include "sound/cpu8086.h"

#include <array>
#include <cstdio>

namespace quib {

namespace {

// PF for every low byte: set when it holds an even number of one bits.
constexpr std::array<uint8_t, 256> kParity = [] {
  std::array<uint8_t, 256> table{};
  for (int v = 0; v < 256; ++v) {
    int ones = 0;
    for (int bit = 0; bit < 8; ++bit) ones += (v >> bit) & 1;
    table[v] = (ones % 2 == 0) ? Cpu8086::kPF : 0;
  }
  return table;
}();

// Base registers of the sixteen-bit addressing modes, by r/m.
struct AddressMode {
  int base;   // register index, or -1
  int index;  // register index, or -1
  int segment;
};
constexpr AddressMode kAddressModes[8] = {
    {Cpu8086::kBX, Cpu8086::kSI, Cpu8086::kDS}, {Cpu8086::kBX, Cpu8086::kDI, Cpu8086::kDS},
    {Cpu8086::kBP, Cpu8086::kSI, Cpu8086::kSS}, {Cpu8086::kBP, Cpu8086::kDI, Cpu8086::kSS},
    {Cpu8086::kSI, -1, Cpu8086::kDS},           {Cpu8086::kDI, -1, Cpu8086::kDS},
    {Cpu8086::kBP, -1, Cpu8086::kSS},           {Cpu8086::kBX, -1, Cpu8086::kDS},
};

constexpr uint32_t widthMask(bool word) { return word ? 0xFFFF : 0xFF; }
constexpr uint32_t signBit(bool word) { return word ? 0x8000 : 0x80; }

}  // namespace

Cpu8086::Cpu8086() : mem(kMemorySize, 0), regs{}, sregs{} {
  mem[physical(kTrapSegment, 0)] = 0xF4;  // HLT
  regs[kSP] = 0xFFFE;
  sregs[kSS] = 0x9000;
}

uint16_t Cpu8086::read16(uint16_t seg, uint16_t off) const {
  return static_cast<uint16_t>(read8(seg, off) | (read8(seg, static_cast<uint16_t>(off + 1)) << 8));
}

void Cpu8086::write16(uint16_t seg, uint16_t off, uint16_t value) {
  write8(seg, off, static_cast<uint8_t>(value));
  write8(seg, static_cast<uint16_t>(off + 1), static_cast<uint8_t>(value >> 8));
}

void Cpu8086::push(uint16_t value) {
  regs[kSP] = static_cast<uint16_t>(regs[kSP] - 2);
  write16(sregs[kSS], regs[kSP], value);
}

uint16_t Cpu8086::pop() {
  const uint16_t value = read16(sregs[kSS], regs[kSP]);
  regs[kSP] = static_cast<uint16_t>(regs[kSP] + 2);
  return value;
}

uint16_t Cpu8086::fetch16() {
  const uint16_t value = read16(sregs[kCS], ip);
  ip = static_cast<uint16_t>(ip + 2);
  return value;
}

Cpu8086::ModRM Cpu8086::decode() {
  const uint8_t byte = fetch8();
  ModRM operand;
  operand.mod = byte >> 6;
  operand.reg = (byte >> 3) & 7;
  operand.rm = byte & 7;
  if (operand.mod == 3) return operand;

  const AddressMode& mode = kAddressModes[operand.rm];
  int segment = mode.segment;
  uint16_t address;
  if (operand.mod == 0 && operand.rm == 6) {
    address = fetch16();
    segment = kDS;
  } else {
    address = regs[mode.base];
    if (mode.index >= 0) address = static_cast<uint16_t>(address + regs[mode.index]);
  }
  if (operand.mod == 1) address = static_cast<uint16_t>(address + static_cast<int8_t>(fetch8()));
  if (operand.mod == 2) address = static_cast<uint16_t>(address + fetch16());
  operand.seg = sregs[segOverride >= 0 ? segOverride : segment];
  operand.off = address;
  return operand;
}

uint8_t Cpu8086::getReg8(int index) const {
  return index < 4 ? static_cast<uint8_t>(regs[index]) : static_cast<uint8_t>(regs[index - 4] >> 8);
}

void Cpu8086::setReg8(int index, uint8_t value) {
  if (index < 4)
    regs[index] = static_cast<uint16_t>((regs[index] & 0xFF00) | value);
  else
    regs[index - 4] = static_cast<uint16_t>((regs[index - 4] & 0x00FF) | (value << 8));
}

uint8_t Cpu8086::getRM8(const ModRM& operand) const {
  return operand.mod == 3 ? getReg8(operand.rm) : read8(operand.seg, operand.off);
}

void Cpu8086::setRM8(const ModRM& operand, uint8_t value) {
  if (operand.mod == 3)
    setReg8(operand.rm, value);
  else
    write8(operand.seg, operand.off, value);
}

uint16_t Cpu8086::getRM16(const ModRM& operand) const {
  return operand.mod == 3 ? regs[operand.rm] : read16(operand.seg, operand.off);
}

void Cpu8086::setRM16(const ModRM& operand, uint16_t value) {
  if (operand.mod == 3)
    regs[operand.rm] = value;
  else
    write16(operand.seg, operand.off, value);
}

void Cpu8086::setSZP(uint32_t value, bool word) {
  uint16_t f = flags & ~(kZF | kSF | kPF);
  if ((value & widthMask(word)) == 0) f |= kZF;
  if (value & signBit(word)) f |= kSF;
  flags = f | kParity[value & 0xFF];
}

uint32_t Cpu8086::alu(int op, uint32_t a, uint32_t b, bool word) {
  const uint32_t m = widthMask(word);
  const uint32_t s = signBit(word);
  a &= m;
  b &= m;
  uint32_t r = 0;
  uint16_t f = flags;
  switch (op & 7) {
    case kAdd:
    case kAdc: {
      const uint32_t carry = (op == kAdc) ? (f & kCF) : 0;
      r = a + b + carry;
      f &= ~(kCF | kOF | kAF);
      if (r > m) f |= kCF;
      if ((a ^ r) & (b ^ r) & s) f |= kOF;
      f |= (a ^ b ^ r) & kAF;
      break;
    }
    case kSub:
    case kSbb:
    case kCmp: {
      const uint32_t borrow = (op == kSbb) ? (f & kCF) : 0;
      r = a - (b + borrow);
      f &= ~(kCF | kOF | kAF);
      if (a < b + borrow) f |= kCF;
      if ((a ^ r) & (a ^ b) & s) f |= kOF;
      f |= (a ^ b ^ r) & kAF;
      break;
    }
    case kAnd:
    case kOr:
    case kXor:
      r = (op == kAnd) ? (a & b) : (op == kOr) ? (a | b) : (a ^ b);
      f &= ~(kCF | kOF);
      break;
  }
  r &= m;
  flags = f;
  setSZP(r, word);
  return r;
}

uint32_t Cpu8086::shift(int op, uint32_t value, int count, bool word) {
  const uint32_t m = widthMask(word);
  const uint32_t s = signBit(word);
  const int width = word ? 16 : 8;
  uint32_t v = value & m;
  count &= 31;
  if (count == 0) return v;

  bool carry = flags & kCF;
  bool overflow = false;
  const auto top = [&] { return (v & s) != 0; };
  const auto belowTop = [&] { return (v & (s >> 1)) != 0; };
  switch (op & 7) {
    case kRol:
      for (int i = 0; i < count; ++i) {
        carry = top();
        v = ((v << 1) | carry) & m;
      }
      overflow = top() != carry;
      break;
    case kRor:
      for (int i = 0; i < count; ++i) {
        carry = v & 1;
        v = (v >> 1) | (carry ? s : 0);
      }
      overflow = top() != belowTop();
      break;
    case kRcl:
      for (int i = 0; i < count; ++i) {
        const bool out = top();
        v = ((v << 1) | carry) & m;
        carry = out;
      }
      overflow = top() != carry;
      break;
    case kRcr:
      for (int i = 0; i < count; ++i) {
        const bool out = v & 1;
        v = (v >> 1) | (carry ? s : 0);
        carry = out;
      }
      overflow = top() != belowTop();
      break;
    case kShl:
    case kSal:
      carry = count <= width && ((v >> (width - count)) & 1);
      v = (v << count) & m;
      overflow = top() != carry;
      break;
    case kShr:
      carry = count <= width && ((v >> (count - 1)) & 1);
      v = v >> count;
      break;
    case kSar: {
      // Bits above the sign are copies of it, so one arithmetic shift of the
      // sign-extended value equals count single steps.
      const int32_t extended = word ? int32_t{static_cast<int16_t>(v)} : int32_t{static_cast<int8_t>(v)};
      carry = (extended >> (count - 1)) & 1;
      v = static_cast<uint32_t>(extended >> count) & m;
      break;
    }
  }
  uint16_t f = flags & ~(kCF | kOF);
  if (carry) f |= kCF;
  if (overflow) f |= kOF;
  flags = f;
  if ((op & 7) >= kShl) setSZP(v, word);
  return v;
}

bool Cpu8086::cond(int cc) const {
  const bool sfNotOf = ((flags & kSF) != 0) != ((flags & kOF) != 0);
  bool result = false;
  switch ((cc >> 1) & 7) {
    case 0: result = flags & kOF; break;
    case 1: result = flags & kCF; break;
    case 2: result = flags & kZF; break;
    case 3: result = flags & (kCF | kZF); break;
    case 4: result = flags & kSF; break;
    case 5: result = flags & kPF; break;
    case 6: result = sfNotOf; break;
    case 7: result = (flags & kZF) || sfNotOf; break;
  }
  return (cc & 1) ? !result : result;
}

bool Cpu8086::callInterrupt(uint16_t seg, uint16_t off, long maxSteps) {
  push(flags);
  push(kTrapSegment);
  push(0x0000);
  sregs[kCS] = seg;
  ip = off;
  halted = false;
  error.clear();
  for (long i = 0; i < maxSteps; ++i) {
    if (!step()) return false;
    // A HLT anywhere but the trap fails with an empty message.
    if (halted) return sregs[kCS] == kTrapSegment;
  }
  error = "step limit reached";
  return false;
}

bool Cpu8086::fail(const char* message) {
  error = message;
  return false;
}

bool Cpu8086::unsupported(uint8_t opcode) {
  char text[64];
  std::snprintf(text, sizeof text, "unsupported opcode %02X at %04X:%04X", opcode, sregs[kCS], instructionIp);
  return fail(text);
}

}  // namespace quib
