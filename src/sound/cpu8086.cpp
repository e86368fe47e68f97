// SPDX-License-Identifier: GPL-3.0-or-later
// The core: machine state, operand decoding, the arithmetic and condition
// units, and the instruction dispatch that uses them.

#include "sound/cpu8086.h"

#include <array>

namespace quib {

namespace {

int16_t signExtend(uint8_t byte) { return static_cast<int8_t>(byte); }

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

// ZF, SF and PF of a result already masked to its width.
uint32_t signZeroParity(uint32_t value, bool word) {
  const uint32_t sign = (word ? value >> 8 : value) & Cpu8086::kSF;  // kSF is bit 7
  return (value == 0 ? Cpu8086::kZF : 0u) | sign | kParity[value & 0xFF];
}

}  // namespace

Cpu8086::Cpu8086() : mem(kMemorySize, 0), regs{}, sregs{} {
  mem[physical(kTrapSegment, 0)] = 0xF4;  // HLT
  regs[kSP] = 0xFFFE;
  sregs[kSS] = 0x9000;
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

void Cpu8086::setSZP(uint32_t value, bool word) {
  flags = static_cast<uint16_t>((flags & ~(kZF | kSF | kPF)) | signZeroParity(value & widthMask(word), word));
}

uint32_t Cpu8086::alu(int op, uint32_t a, uint32_t b, bool word) {
  const uint32_t m = widthMask(word);
  const uint32_t s = signBit(word);
  a &= m;
  b &= m;
  uint32_t r = 0;
  // The flags are gathered locally and stored once: this runs for most instructions.
  uint32_t f = flags & ~(kCF | kOF | kZF | kSF | kPF);
  switch (op & 7) {
    case kAdd:
    case kAdc: {
      r = a + b + (op == kAdc ? (flags & kCF) : 0u);
      f = (f & ~kAF) | ((a ^ b ^ r) & kAF) | (r > m ? kCF : 0) | ((a ^ r) & (b ^ r) & s ? kOF : 0);
      break;
    }
    case kSub:
    case kSbb:
    case kCmp: {
      const uint32_t subtrahend = b + (op == kSbb ? (flags & kCF) : 0u);
      r = a - subtrahend;
      f = (f & ~kAF) | ((a ^ b ^ r) & kAF) | (a < subtrahend ? kCF : 0) | ((a ^ r) & (a ^ b) & s ? kOF : 0);
      break;
    }
    case kAnd:
      r = a & b;
      break;
    case kOr:
      r = a | b;
      break;
    case kXor:
      r = a ^ b;
      break;
  }
  r &= m;
  flags = static_cast<uint16_t>(f | signZeroParity(r, word));
  return r;
}

bool Cpu8086::cond(int cc) const {
  const bool cf = flags & kCF, zf = flags & kZF, sf = flags & kSF, of = flags & kOF, pf = flags & kPF;
  // The eight tests in condition-code order; an odd code negates its test.
  const bool tests[8] = {of, cf, zf, cf || zf, sf, pf, sf != of, zf || sf != of};
  return tests[(cc >> 1) & 7] != ((cc & 1) != 0);
}

// Opcodes 00-3D: operation = opcode / 8, operand form = opcode % 8.
bool Cpu8086::aluForm(uint8_t opcode) {
  const int op = opcode >> 3;
  const bool store = op != kCmp;  // CMP only sets the flags
  switch (opcode & 7) {
    case 0: {  // op r/m8, reg8
      const ModRM m = decode();
      const auto r = static_cast<uint8_t>(alu(op, getRM8(m), getReg8(m.reg), false));
      if (store) setRM8(m, r);
      break;
    }
    case 1: {  // op r/m16, reg16
      const ModRM m = decode();
      const auto r = static_cast<uint16_t>(alu(op, getRM16(m), regs[m.reg], true));
      if (store) setRM16(m, r);
      break;
    }
    case 2: {  // op reg8, r/m8
      const ModRM m = decode();
      const auto r = static_cast<uint8_t>(alu(op, getReg8(m.reg), getRM8(m), false));
      if (store) setReg8(m.reg, r);
      break;
    }
    case 3: {  // op reg16, r/m16
      const ModRM m = decode();
      const auto r = static_cast<uint16_t>(alu(op, regs[m.reg], getRM16(m), true));
      if (store) regs[m.reg] = r;
      break;
    }
    case 4: {  // op AL, imm8
      const auto r = static_cast<uint8_t>(alu(op, getReg8(0), fetch8(), false));
      if (store) setReg8(0, r);
      break;
    }
    case 5: {  // op AX, imm16
      const auto r = static_cast<uint16_t>(alu(op, regs[kAX], fetch16(), true));
      if (store) regs[kAX] = r;
      break;
    }
  }
  return true;
}

// Flattened: decoding and the ALU are inlined into each opcode's case, which
// is most of the interpreter's speed. The opcode table keeps its rows of case
// labels as they are.
// clang-format off
[[gnu::flatten]] bool Cpu8086::step() {
  segOverride = -1;
  instructionIp = ip;
  Repeat repeat = Repeat::kNone;

  // Prefixes may repeat without limit, but a segment of nothing else would
  // never end the instruction.
  for (uint32_t prefixes = 0; prefixes <= 0xFFFF; ++prefixes) {
    const uint8_t opcode = fetch8();
    switch (opcode) {
      case 0xF0:  // LOCK
        continue;
      case 0x26: case 0x2E: case 0x36: case 0x3E:  // ES: CS: SS: DS: segment override
        segOverride = (opcode >> 3) & 3;
        continue;
      case 0xF2:  // REPNE
        repeat = Repeat::kWhileNotEqual;
        continue;
      case 0xF3:  // REP, REPE
        repeat = Repeat::kWhileEqual;
        continue;

      // ADD, OR, ADC, SBB, AND, SUB, XOR, CMP in their six operand forms
      case 0x00: case 0x01: case 0x02: case 0x03: case 0x04: case 0x05:
      case 0x08: case 0x09: case 0x0A: case 0x0B: case 0x0C: case 0x0D:
      case 0x10: case 0x11: case 0x12: case 0x13: case 0x14: case 0x15:
      case 0x18: case 0x19: case 0x1A: case 0x1B: case 0x1C: case 0x1D:
      case 0x20: case 0x21: case 0x22: case 0x23: case 0x24: case 0x25:
      case 0x28: case 0x29: case 0x2A: case 0x2B: case 0x2C: case 0x2D:
      case 0x30: case 0x31: case 0x32: case 0x33: case 0x34: case 0x35:
      case 0x38: case 0x39: case 0x3A: case 0x3B: case 0x3C: case 0x3D:
        return aluForm(opcode);

      case 0x06: case 0x0E: case 0x16: case 0x1E:  // PUSH ES, CS, SS, DS
        push(sregs[opcode >> 3]);
        return true;
      case 0x07: case 0x17: case 0x1F:  // POP ES, SS, DS
        sregs[opcode >> 3] = pop();
        return true;

      // Departure: the decimal adjusts fail rather than run. No sound driver
      // counts in decimal, and an adjust done slightly wrong would go unnoticed.
      case 0x27: case 0x2F: case 0x37: case 0x3F:  // DAA, DAS, AAA, AAS
        return fail("BCD adjust instruction not supported");

      case 0x40: case 0x41: case 0x42: case 0x43: case 0x44: case 0x45: case 0x46: case 0x47:  // INC reg16
        regs[opcode & 7] = static_cast<uint16_t>(inc(regs[opcode & 7], true));
        return true;
      case 0x48: case 0x49: case 0x4A: case 0x4B: case 0x4C: case 0x4D: case 0x4E: case 0x4F:  // DEC reg16
        regs[opcode & 7] = static_cast<uint16_t>(dec(regs[opcode & 7], true));
        return true;

      case 0x50: case 0x51: case 0x52: case 0x53: case 0x54: case 0x55: case 0x56: case 0x57:  // PUSH reg16
        // Departure: PUSH SP pushes SP as it was before the push, as the 80286 and later do (the 8086
        // pushed the new SP): a driver built on a later machine gets back the SP it saved.
        push(regs[opcode & 7]);
        return true;
      case 0x58: case 0x59: case 0x5A: case 0x5B: case 0x5C: case 0x5D: case 0x5E: case 0x5F:  // POP reg16
        regs[opcode & 7] = pop();
        return true;

      // Departure: 60, 61, 68-6B, C0 and C1 are the 80186's, which the 8086
      // read as repeats of other opcodes. A driver assembled for a later
      // processor may use them, and they cost nothing here.
      case 0x60: {  // PUSHA
        const uint16_t sp = regs[kSP];
        for (int r = kAX; r <= kDI; ++r) push(r == kSP ? sp : regs[r]);
        return true;
      }
      case 0x61:  // POPA
        for (int r = kDI; r >= kAX; --r) {
          const uint16_t value = pop();
          if (r != kSP) regs[r] = value;
        }
        return true;

      case 0x68:  // PUSH imm16
        push(fetch16());
        return true;
      case 0x6A:  // PUSH imm8
        push(static_cast<uint16_t>(signExtend(fetch8())));
        return true;
      case 0x69: case 0x6B: {  // IMUL reg16, r/m16, imm16 / imm8
        const ModRM m = decode();
        const int32_t multiplier = opcode == 0x69 ? static_cast<int16_t>(fetch16()) : signExtend(fetch8());
        const int32_t product = static_cast<int16_t>(getRM16(m)) * multiplier;
        regs[m.reg] = static_cast<uint16_t>(product);
        const bool overflow = product != static_cast<int16_t>(product);
        flags = static_cast<uint16_t>((flags & ~(kCF | kOF)) | (overflow ? kCF | kOF : 0));
        return true;
      }

      // JO, JNO, JB, JAE, JE, JNE, JBE, JA, JS, JNS, JP, JNP, JL, JGE, JLE, JG rel8
      case 0x70: case 0x71: case 0x72: case 0x73: case 0x74: case 0x75: case 0x76: case 0x77:
      case 0x78: case 0x79: case 0x7A: case 0x7B: case 0x7C: case 0x7D: case 0x7E: case 0x7F: {
        const int16_t displacement = signExtend(fetch8());
        if (cond(opcode & 15)) jumpRelative(displacement);
        return true;
      }

      case 0x80: case 0x82: {  // group 1 r/m8, imm8
        const ModRM m = decode();
        const auto r = static_cast<uint8_t>(alu(m.reg, getRM8(m), fetch8(), false));
        if (m.reg != kCmp) setRM8(m, r);
        return true;
      }
      case 0x81: case 0x83: {  // group 1 r/m16, imm16 / sign-extended imm8
        const ModRM m = decode();
        const uint16_t immediate = opcode == 0x81 ? fetch16() : static_cast<uint16_t>(signExtend(fetch8()));
        const auto r = static_cast<uint16_t>(alu(m.reg, getRM16(m), immediate, true));
        if (m.reg != kCmp) setRM16(m, r);
        return true;
      }
      case 0x84: {  // TEST r/m8, reg8
        const ModRM m = decode();
        alu(kAnd, getRM8(m), getReg8(m.reg), false);
        return true;
      }
      case 0x85: {  // TEST r/m16, reg16
        const ModRM m = decode();
        alu(kAnd, getRM16(m), regs[m.reg], true);
        return true;
      }
      case 0x86: {  // XCHG r/m8, reg8
        const ModRM m = decode();
        const uint8_t value = getRM8(m);
        setRM8(m, getReg8(m.reg));
        setReg8(m.reg, value);
        return true;
      }
      case 0x87: {  // XCHG r/m16, reg16
        const ModRM m = decode();
        const uint16_t value = getRM16(m);
        setRM16(m, regs[m.reg]);
        regs[m.reg] = value;
        return true;
      }
      case 0x88: {  // MOV r/m8, reg8
        const ModRM m = decode();
        setRM8(m, getReg8(m.reg));
        return true;
      }
      case 0x89: {  // MOV r/m16, reg16
        const ModRM m = decode();
        setRM16(m, regs[m.reg]);
        return true;
      }
      case 0x8A: {  // MOV reg8, r/m8
        const ModRM m = decode();
        setReg8(m.reg, getRM8(m));
        return true;
      }
      case 0x8B: {  // MOV reg16, r/m16
        const ModRM m = decode();
        regs[m.reg] = getRM16(m);
        return true;
      }
      case 0x8C: {  // MOV r/m16, sreg
        const ModRM m = decode();
        setRM16(m, sregs[m.reg & 3]);
        return true;
      }
      case 0x8D: {  // LEA reg16, m
        const ModRM m = decode();
        if (m.mod == 3) return unsupported(opcode);  // an address has no register form
        regs[m.reg] = m.off;
        return true;
      }
      case 0x8E: {  // MOV sreg, r/m16 (CS too)
        const ModRM m = decode();
        sregs[m.reg & 3] = getRM16(m);
        return true;
      }
      case 0x8F: {  // POP r/m16
        const ModRM m = decode();  // the address is formed before SP moves
        setRM16(m, pop());
        return true;
      }

      case 0x90:  // NOP
        return true;
      case 0x91: case 0x92: case 0x93: case 0x94: case 0x95: case 0x96: case 0x97: {  // XCHG AX, reg16
        const uint16_t value = regs[opcode & 7];
        regs[opcode & 7] = regs[kAX];
        regs[kAX] = value;
        return true;
      }
      case 0x98:  // CBW
        regs[kAX] = static_cast<uint16_t>(signExtend(getReg8(0)));
        return true;
      case 0x99:  // CWD
        regs[kDX] = (regs[kAX] & 0x8000) ? 0xFFFF : 0;
        return true;
      case 0x9A: {  // CALL far ptr16:16
        const uint16_t offset = fetch16();
        callFar(fetch16(), offset);
        return true;
      }
      case 0x9C:  // PUSHF
        push(flags);
        return true;
      case 0x9D:  // POPF
        popFlags();
        return true;
      case 0x9E:  // SAHF
        flags = static_cast<uint16_t>((flags & 0xFF00) | (getReg8(4) & kLowFlags) | kAlwaysOne);
        return true;
      case 0x9F:  // LAHF
        setReg8(4, static_cast<uint8_t>(flags));
        return true;

      case 0xA0:  // MOV AL, [addr16]
        setReg8(0, read8(dataSegment(), fetch16()));
        return true;
      case 0xA1:  // MOV AX, [addr16]
        regs[kAX] = read16(dataSegment(), fetch16());
        return true;
      case 0xA2:  // MOV [addr16], AL
        write8(dataSegment(), fetch16(), getReg8(0));
        return true;
      case 0xA3:  // MOV [addr16], AX
        write16(dataSegment(), fetch16(), regs[kAX]);
        return true;
      // MOVS, CMPS, STOS, LODS, SCAS in bytes and words
      case 0xA4: case 0xA5: case 0xA6: case 0xA7:
      case 0xAA: case 0xAB: case 0xAC: case 0xAD: case 0xAE: case 0xAF:
        stringInstruction(opcode, repeat);
        return true;
      case 0xA8:  // TEST AL, imm8
        alu(kAnd, getReg8(0), fetch8(), false);
        return true;
      case 0xA9:  // TEST AX, imm16
        alu(kAnd, regs[kAX], fetch16(), true);
        return true;

      case 0xB0: case 0xB1: case 0xB2: case 0xB3: case 0xB4: case 0xB5: case 0xB6: case 0xB7:  // MOV reg8, imm8
        setReg8(opcode & 7, fetch8());
        return true;
      case 0xB8: case 0xB9: case 0xBA: case 0xBB: case 0xBC: case 0xBD: case 0xBE: case 0xBF:  // MOV reg16, imm16
        regs[opcode & 7] = fetch16();
        return true;

      case 0xC0: {  // group 2 r/m8, imm8
        const ModRM m = decode();
        setRM8(m, static_cast<uint8_t>(shift(m.reg, getRM8(m), fetch8(), false)));
        return true;
      }
      case 0xC1: {  // group 2 r/m16, imm8
        const ModRM m = decode();
        setRM16(m, static_cast<uint16_t>(shift(m.reg, getRM16(m), fetch8(), true)));
        return true;
      }
      case 0xC2:  // RET imm16
        retNear(fetch16());
        return true;
      case 0xC3:  // RET
        retNear(0);
        return true;
      case 0xC4: case 0xC5: {  // LES, LDS reg16, m16:16
        const ModRM m = decode();
        if (m.mod == 3) return unsupported(opcode);  // a far pointer lives in memory
        regs[m.reg] = read16(m.seg, m.off);
        sregs[opcode == 0xC4 ? kES : kDS] = read16(m.seg, static_cast<uint16_t>(m.off + 2));
        return true;
      }
      case 0xC6: {  // MOV r/m8, imm8
        const ModRM m = decode();
        setRM8(m, fetch8());
        return true;
      }
      case 0xC7: {  // MOV r/m16, imm16
        const ModRM m = decode();
        setRM16(m, fetch16());
        return true;
      }
      case 0xCA:  // RETF imm16
        retFar(fetch16());
        return true;
      case 0xCB:  // RETF
        retFar(0);
        return true;
      case 0xCC:  // INT 3
        interrupt(3);
        return true;
      case 0xCD:  // INT imm8
        interrupt(fetch8());
        return true;
      case 0xCE:  // INTO
        if (flags & kOF) interrupt(4);
        return true;
      case 0xCF:  // IRET
        iret();
        return true;

      case 0xD0: case 0xD1: case 0xD2: case 0xD3: {  // group 2 r/m8 / r/m16, by 1 / by CL
        const ModRM m = decode();
        const int count = (opcode & 2) ? getReg8(1) : 1;
        if (opcode & 1)
          setRM16(m, static_cast<uint16_t>(shift(m.reg, getRM16(m), count, true)));
        else
          setRM8(m, static_cast<uint8_t>(shift(m.reg, getRM8(m), count, false)));
        return true;
      }
      case 0xD4: {  // AAM imm8
        const uint8_t base = fetch8();
        if (base == 0) return fail("AAM by zero");
        const uint8_t al = getReg8(0);
        setReg8(4, static_cast<uint8_t>(al / base));
        setReg8(0, static_cast<uint8_t>(al % base));
        setSZP(getReg8(0), false);
        return true;
      }
      case 0xD5: {  // AAD imm8
        const uint8_t base = fetch8();
        regs[kAX] = static_cast<uint8_t>(getReg8(0) + getReg8(4) * base);
        setSZP(regs[kAX], false);
        return true;
      }
      case 0xD7:  // XLAT
        setReg8(0, read8(dataSegment(), static_cast<uint16_t>(regs[kBX] + getReg8(0))));
        return true;

      case 0xE0: case 0xE1: case 0xE2: {  // LOOPNZ, LOOPZ, LOOP rel8
        const int16_t displacement = signExtend(fetch8());
        regs[kCX] = static_cast<uint16_t>(regs[kCX] - 1);
        const bool zero = flags & kZF;
        const bool taken = regs[kCX] != 0 && (opcode == 0xE2 || zero == (opcode == 0xE1));
        if (taken) jumpRelative(displacement);
        return true;
      }
      case 0xE3: {  // JCXZ rel8
        const int16_t displacement = signExtend(fetch8());
        if (regs[kCX] == 0) jumpRelative(displacement);
        return true;
      }
      case 0xE4: case 0xE5: case 0xEC: case 0xED: {  // IN AL / AX, imm8 / DX
        const uint16_t port = (opcode & 8) ? regs[kDX] : fetch8();
        setReg8(0, in(port));
        if (opcode & 1) setReg8(4, in(static_cast<uint16_t>(port + 1)));
        return true;
      }
      case 0xE6: case 0xE7: case 0xEE: case 0xEF: {  // OUT imm8 / DX, AL / AX
        const uint16_t port = (opcode & 8) ? regs[kDX] : fetch8();
        out(port, getReg8(0));
        if (opcode & 1) out(static_cast<uint16_t>(port + 1), getReg8(4));
        return true;
      }
      case 0xE8: {  // CALL rel16
        const uint16_t displacement = fetch16();
        callNear(static_cast<uint16_t>(ip + displacement));
        return true;
      }
      case 0xE9:  // JMP rel16
        jumpRelative(static_cast<int16_t>(fetch16()));
        return true;
      case 0xEA: {  // JMP far ptr16:16
        const uint16_t offset = fetch16();
        jumpFar(fetch16(), offset);
        return true;
      }
      case 0xEB:  // JMP rel8
        jumpRelative(signExtend(fetch8()));
        return true;

      case 0xF4:  // HLT
        halted = true;
        return true;
      case 0xF5:  // CMC
        flags ^= kCF;
        return true;
      case 0xF6: case 0xF7:  // group 3 r/m8 / r/m16
        return group3(opcode & 1);
      case 0xF8: flags &= ~kCF; return true;  // CLC
      case 0xF9: flags |= kCF; return true;   // STC
      case 0xFA: flags &= ~kIF; return true;  // CLI
      case 0xFB: flags |= kIF; return true;   // STI
      case 0xFC: flags &= ~kDF; return true;  // CLD
      case 0xFD: flags |= kDF; return true;   // STD
      case 0xFE:  // group 4 r/m8
        return group4();
      case 0xFF:  // group 5 r/m16
        return group5();

      // Departure: the 8086 ran these as aliases of other instructions, as
      // coprocessor escapes or as undocumented ones; an interpreter for one
      // driver stops with a message rather than guess which was meant.
      default:  // 0F, 62-67, 6C-6F, 9B, C8, C9, D6, D8-DF, F1
        return unsupported(opcode);
    }
  }
  return fail("step limit reached");
}
// clang-format on

}  // namespace quib
