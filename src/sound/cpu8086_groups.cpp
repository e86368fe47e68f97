// SPDX-License-Identifier: GPL-3.0-or-later
// Running code as an interrupt handler, failures, groups 2-5 (shifts and
// rotates, multiply and divide, INC/DEC, indirect calls and jumps), string
// instructions, ports and software interrupts.

#include <cstdint>
#include <cstdio>

#include "sound/cpu8086.h"

namespace quib {

namespace {

// Multiplies set CF and OF together.
uint16_t withCarryOverflow(uint16_t flags, bool set) {
  return static_cast<uint16_t>((flags & ~(Cpu8086::kCF | Cpu8086::kOF)) | (set ? Cpu8086::kCF | Cpu8086::kOF : 0));
}

}  // namespace

bool Cpu8086::callInterrupt(uint16_t seg, uint16_t off, long maxSteps) {
  push(flags);
  push(kTrapSegment);
  push(0x0000);
  sregs[kCS] = seg;
  ip = off;
  halted = false;
  error.clear();
  for (long i = 0; i < maxSteps; ++i) {
    repeatedIterations = 0;
    if (!step()) return false;
    // A HLT anywhere but the trap fails with an empty message.
    if (halted) return sregs[kCS] == kTrapSegment;
    i += repeatedIterations;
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

uint32_t Cpu8086::shift(int op, uint32_t value, int count, bool word) {
  const uint32_t m = widthMask(word);
  const uint32_t s = signBit(word);
  const int width = word ? 16 : 8;
  uint32_t v = value & m;
  // Departure: the count is masked to 5 bits as on the 80186 and later, not
  // taken whole as the 8086 did: a driver shifts as it did on the machines
  // it was written on, and a count of 255 costs no more than one of 31.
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

bool Cpu8086::group3(bool word) {
  const ModRM m = decode();
  const uint32_t operand = word ? getRM16(m) : getRM8(m);
  const auto store = [&](uint32_t value) {
    if (word)
      setRM16(m, static_cast<uint16_t>(value));
    else
      setRM8(m, static_cast<uint8_t>(value));
  };
  switch (m.reg) {
    case 0:  // TEST r/m, imm
    case 1:  // TEST r/m, imm (the same)
      alu(kAnd, operand, word ? fetch16() : fetch8(), word);
      return true;
    case 2:  // NOT r/m
      store(~operand);
      return true;
    case 3:  // NEG r/m
      // 0 - operand borrows exactly when the operand is non-zero, which is NEG's CF.
      store(alu(kSub, 0, operand, word));
      return true;
    case 4:  // MUL r/m
      mul(operand, word);
      return true;
    case 5:  // IMUL r/m
      imul(operand, word);
      return true;
    case 6:  // DIV r/m
      return div(operand, word);
    default:  // IDIV r/m
      return idiv(operand, word);
  }
}

void Cpu8086::mul(uint32_t operand, bool word) {
  if (word) {
    const uint32_t product = uint32_t{regs[kAX]} * operand;
    regs[kAX] = static_cast<uint16_t>(product);
    regs[kDX] = static_cast<uint16_t>(product >> 16);
    flags = withCarryOverflow(flags, regs[kDX] != 0);
  } else {
    regs[kAX] = static_cast<uint16_t>(getReg8(0) * operand);
    flags = withCarryOverflow(flags, getReg8(4) != 0);
  }
}

void Cpu8086::imul(uint32_t operand, bool word) {
  if (word) {
    const int32_t product = int32_t{static_cast<int16_t>(regs[kAX])} * static_cast<int16_t>(operand);
    regs[kAX] = static_cast<uint16_t>(product);
    regs[kDX] = static_cast<uint16_t>(static_cast<uint32_t>(product) >> 16);
    flags = withCarryOverflow(flags, product != static_cast<int16_t>(product));
  } else {
    const int product = static_cast<int8_t>(getReg8(0)) * static_cast<int8_t>(operand);
    regs[kAX] = static_cast<uint16_t>(product);
    flags = withCarryOverflow(flags, product != static_cast<int8_t>(product));
  }
}

// Departure: a division fault fails the whole call where the 8086 raised
// interrupt 0. The driver installs no handler for it, and a driver that
// divides by zero is broken: the host stops calling it.
bool Cpu8086::div(uint32_t operand, bool word) {
  if (operand == 0) return fail("division by zero");
  const uint32_t dividend = word ? (uint32_t{regs[kDX]} << 16 | regs[kAX]) : regs[kAX];
  const uint32_t quotient = dividend / operand;
  const uint32_t remainder = dividend % operand;
  if (quotient > widthMask(word)) return fail("division overflow");
  storeDivision(quotient, remainder, word);
  return true;
}

bool Cpu8086::idiv(uint32_t operand, bool word) {
  if (operand == 0) return fail("division by zero");
  // 64-bit so that -2^31 / -1 is an ordinary overflow, not undefined.
  const int64_t dividend = word ? int64_t{static_cast<int32_t>(uint32_t{regs[kDX]} << 16 | regs[kAX])}
                                : int64_t{static_cast<int16_t>(regs[kAX])};
  const int64_t divisor = word ? int64_t{static_cast<int16_t>(operand)} : int64_t{static_cast<int8_t>(operand)};
  const int64_t quotient = dividend / divisor;
  const int64_t remainder = dividend % divisor;
  const int64_t limit = signBit(word);
  // Departure: the most negative quotient (-128, -32768) is stored, as on
  // the 80186 and later; the 8086 raised a divide error for it.
  if (quotient < -limit || quotient >= limit) return fail("division overflow");
  storeDivision(static_cast<uint32_t>(quotient), static_cast<uint32_t>(remainder), word);
  return true;
}

// Quotient to AL or AX, remainder to AH or DX.
void Cpu8086::storeDivision(uint32_t quotient, uint32_t remainder, bool word) {
  if (word) {
    regs[kAX] = static_cast<uint16_t>(quotient);
    regs[kDX] = static_cast<uint16_t>(remainder);
  } else {
    setReg8(0, static_cast<uint8_t>(quotient));
    setReg8(4, static_cast<uint8_t>(remainder));
  }
}

bool Cpu8086::group4() {
  const ModRM m = decode();
  switch (m.reg) {
    case 0:  // INC r/m8
      setRM8(m, static_cast<uint8_t>(inc(getRM8(m), false)));
      return true;
    case 1:  // DEC r/m8
      setRM8(m, static_cast<uint8_t>(dec(getRM8(m), false)));
      return true;
    default:
      return fail("bad FE opcode");
  }
}

bool Cpu8086::group5() {
  const ModRM m = decode();
  switch (m.reg) {
    case 0:  // INC r/m16
      setRM16(m, static_cast<uint16_t>(inc(getRM16(m), true)));
      return true;
    case 1:  // DEC r/m16
      setRM16(m, static_cast<uint16_t>(dec(getRM16(m), true)));
      return true;
    case 2:  // CALL r/m16
      callNear(getRM16(m));
      return true;
    case 4:  // JMP r/m16
      ip = getRM16(m);
      return true;
    case 3:                                      // CALL far m16:16
    case 5: {                                    // JMP far m16:16
      if (m.mod == 3) return unsupported(0xFF);  // a far pointer lives in memory
      // The pointer is read before the return address is pushed, so a
      // pointer just below the stack top is not overwritten first.
      const uint16_t offset = read16(m.seg, m.off);
      const uint16_t segment = read16(m.seg, static_cast<uint16_t>(m.off + 2));
      if (m.reg == 3)
        callFar(segment, offset);
      else
        jumpFar(segment, offset);
      return true;
    }
    case 6:  // PUSH r/m16
      push(getRM16(m));
      return true;
    default:
      return fail("bad FF opcode");
  }
}

void Cpu8086::stringIteration(uint8_t opcode, uint16_t delta) {
  const uint16_t source = dataSegment();
  const uint16_t destination = sregs[kES];
  uint16_t& si = regs[kSI];
  uint16_t& di = regs[kDI];
  switch (opcode) {
    case 0xA4:  // MOVSB
      write8(destination, di, read8(source, si));
      break;
    case 0xA5:  // MOVSW
      write16(destination, di, read16(source, si));
      break;
    case 0xA6:  // CMPSB
      alu(kCmp, read8(source, si), read8(destination, di), false);
      break;
    case 0xA7:  // CMPSW
      alu(kCmp, read16(source, si), read16(destination, di), true);
      break;
    case 0xAA:  // STOSB
      write8(destination, di, getReg8(0));
      break;
    case 0xAB:  // STOSW
      write16(destination, di, regs[kAX]);
      break;
    case 0xAC:  // LODSB
      setReg8(0, read8(source, si));
      break;
    case 0xAD:  // LODSW
      regs[kAX] = read16(source, si);
      break;
    case 0xAE:  // SCASB
      alu(kCmp, getReg8(0), read8(destination, di), false);
      break;
    case 0xAF:  // SCASW
      alu(kCmp, regs[kAX], read16(destination, di), true);
      break;
  }
  const bool usesSource = opcode <= 0xA7 || opcode == 0xAC || opcode == 0xAD;
  const bool usesDestination = opcode != 0xAC && opcode != 0xAD;
  if (usesSource) si = static_cast<uint16_t>(si + delta);
  if (usesDestination) di = static_cast<uint16_t>(di + delta);
}

void Cpu8086::stringInstruction(uint8_t opcode, Repeat repeat) {
  const uint16_t size = (opcode & 1) ? 2 : 1;
  const auto delta = static_cast<uint16_t>((flags & kDF) ? -size : size);
  if (repeat == Repeat::kNone) {
    stringIteration(opcode, delta);
    return;
  }
  const bool compares = opcode == 0xA6 || opcode == 0xA7 || opcode == 0xAE || opcode == 0xAF;
  for (long iteration = 0; regs[kCX] != 0; ++iteration) {
    repeatedIterations = iteration;
    stringIteration(opcode, delta);
    regs[kCX] = static_cast<uint16_t>(regs[kCX] - 1);
    if (compares && ((flags & kZF) != 0) != (repeat == Repeat::kWhileEqual)) break;
  }
}

void Cpu8086::interrupt(uint8_t vector) {
  const uint16_t offset = read16(0, static_cast<uint16_t>(vector * 4));
  const uint16_t segment = read16(0, static_cast<uint16_t>(vector * 4 + 2));
  // Departure: a vector nobody installed does nothing, where the 8086 would
  // jump to 0000:0000. There is no DOS or BIOS behind the driver, so its
  // calls to them fall through.
  if (offset == 0 && segment == 0) return;
  push(flags);
  push(sregs[kCS]);
  push(ip);
  flags &= ~(kIF | kTF);
  sregs[kCS] = segment;
  ip = offset;
}

void Cpu8086::out(uint16_t port, uint8_t value) {
  if (portOut) portOut(port, value);
}

uint8_t Cpu8086::in(uint16_t port) { return portIn ? portIn(port) : 0xFF; }

}  // namespace quib
