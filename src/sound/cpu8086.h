// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quib {

// A real-mode 8086 interpreter (with a few 80186 additions) for the sound
// driver. Exact where the driver can observe it; unsupported instructions stop
// execution with a message. Never throws.
//
// Where it behaves otherwise than an 8086 the code says so with a
// "Departure:" comment and the reason; "Quirk:" marks only the game's own
// odd behaviour (in the driver host and the game's rules), never this
// machine's. The departures: the 80186 instructions the driver may use; PUSH
// SP, shift counts and the most negative IDIV quotient as on later
// processors; decimal adjusts, coprocessor escapes and the 8086's opcode
// aliases refused; division faults, an interrupt vector nobody installed and
// FLAGS bits 12-15 (which read as 0 here, as on the 80286) handled without
// the interrupts, DOS and BIOS that the machine does not have. TF and IF are
// kept but do nothing: nothing single-steps and no hardware interrupts.
class Cpu8086 {
 public:
  struct ModRM {
    int mod = 0;
    int reg = 0;
    int rm = 0;
    uint16_t seg = 0;
    uint16_t off = 0;
  };

  // Register numbers as the instruction encoding has them.
  enum Reg16 : int { kAX, kCX, kDX, kBX, kSP, kBP, kSI, kDI };
  enum SegReg : int { kES, kCS, kSS, kDS };
  // Operation numbers of groups 1 (alu) and 2 (shift).
  enum AluOp : int { kAdd, kOr, kAdc, kSbb, kAnd, kSub, kXor, kCmp };
  enum ShiftOp : int { kRol, kRor, kRcl, kRcr, kShl, kShr, kSal, kSar };

  // FLAGS bits.
  static constexpr uint16_t kCF = 0x0001;
  static constexpr uint16_t kAlwaysOne = 0x0002;
  static constexpr uint16_t kPF = 0x0004;
  static constexpr uint16_t kAF = 0x0010;
  static constexpr uint16_t kZF = 0x0040;
  static constexpr uint16_t kSF = 0x0080;
  static constexpr uint16_t kTF = 0x0100;
  static constexpr uint16_t kIF = 0x0200;
  static constexpr uint16_t kDF = 0x0400;
  static constexpr uint16_t kOF = 0x0800;
  // The flags POPF and IRET take from the stack, and those SAHF takes from AH.
  // Departure: bits 12-15 stay 0, where the 8086 always read them as 1; no
  // driver tests for the processor, and pushed flags compare equal to popped.
  static constexpr uint16_t kLoadableFlags = kCF | kPF | kAF | kZF | kSF | kTF | kIF | kDF | kOF;
  static constexpr uint16_t kLowFlags = kCF | kPF | kAF | kZF | kSF;

  // Where callInterrupt's return frame points: a HLT byte at F000:0000.
  static constexpr uint16_t kTrapSegment = 0xF000;
  static constexpr uint32_t kMemorySize = 0x100000;

  Cpu8086();

  // Runs the code at seg:off as an interrupt handler until it returns to the
  // HLT trap at F000:0000; false with `error` set otherwise.
  bool callInterrupt(uint16_t seg, uint16_t off, long maxSteps);

  // One instruction with its prefixes (a REP string instruction in full).
  bool step();

  // Memory and operand access; defined here so that every instruction
  // inlines them.
  uint16_t read16(uint16_t seg, uint16_t off) const {
    return static_cast<uint16_t>(read8(seg, off) | (read8(seg, static_cast<uint16_t>(off + 1)) << 8));
  }
  void write16(uint16_t seg, uint16_t off, uint16_t value) {
    write8(seg, off, static_cast<uint8_t>(value));
    write8(seg, static_cast<uint16_t>(off + 1), static_cast<uint8_t>(value >> 8));
  }
  void push(uint16_t value) {
    regs[kSP] = static_cast<uint16_t>(regs[kSP] - 2);
    write16(sregs[kSS], regs[kSP], value);
  }
  uint16_t pop() {
    const uint16_t value = read16(sregs[kSS], regs[kSP]);
    regs[kSP] = static_cast<uint16_t>(regs[kSP] + 2);
    return value;
  }
  uint16_t fetch16() {
    const uint16_t value = read16(sregs[kCS], ip);
    ip = static_cast<uint16_t>(ip + 2);
    return value;
  }
  ModRM decode();
  // 8-bit registers: 0-3 the low bytes of AX, CX, DX, BX; 4-7 their high bytes.
  uint8_t getReg8(int index) const {
    return index < 4 ? static_cast<uint8_t>(regs[index]) : static_cast<uint8_t>(regs[index - 4] >> 8);
  }
  void setReg8(int index, uint8_t value) {
    if (index < 4)
      regs[index] = static_cast<uint16_t>((regs[index] & 0xFF00) | value);
    else
      regs[index - 4] = static_cast<uint16_t>((regs[index - 4] & 0x00FF) | (value << 8));
  }
  uint8_t getRM8(const ModRM& operand) const {
    return operand.mod == 3 ? getReg8(operand.rm) : read8(operand.seg, operand.off);
  }
  void setRM8(const ModRM& operand, uint8_t value) {
    if (operand.mod == 3)
      setReg8(operand.rm, value);
    else
      write8(operand.seg, operand.off, value);
  }
  uint16_t getRM16(const ModRM& operand) const {
    return operand.mod == 3 ? regs[operand.rm] : read16(operand.seg, operand.off);
  }
  void setRM16(const ModRM& operand, uint16_t value) {
    if (operand.mod == 3)
      regs[operand.rm] = value;
    else
      write16(operand.seg, operand.off, value);
  }
  void setSZP(uint32_t value, bool word);
  uint32_t alu(int op, uint32_t a, uint32_t b, bool word);
  uint32_t shift(int op, uint32_t value, int count, bool word);
  bool cond(int cc) const;

  std::vector<uint8_t> mem;  // 1 MiB
  uint16_t regs[8];          // AX CX DX BX SP BP SI DI
  uint16_t sregs[4];         // ES CS SS DS
  uint16_t ip = 0;
  uint16_t flags = 0x0002;
  std::function<void(uint16_t, uint8_t)> portOut;
  std::function<uint8_t(uint16_t)> portIn;
  int segOverride = -1;
  std::string error;
  bool halted = false;

 private:
  enum class Repeat { kNone, kWhileEqual, kWhileNotEqual };

  static constexpr uint32_t widthMask(bool word) { return word ? 0xFFFF : 0xFF; }
  static constexpr uint32_t signBit(bool word) { return word ? 0x8000 : 0x80; }
  static uint32_t physical(uint16_t seg, uint16_t off) { return ((uint32_t{seg} << 4) + off) & (kMemorySize - 1); }
  uint8_t read8(uint16_t seg, uint16_t off) const { return mem[physical(seg, off)]; }
  void write8(uint16_t seg, uint16_t off, uint8_t value) { mem[physical(seg, off)] = value; }
  uint8_t fetch8() { return read8(sregs[kCS], ip++); }
  uint16_t dataSegment() const { return sregs[segOverride >= 0 ? segOverride : kDS]; }
  void jumpRelative(int16_t displacement) { ip = static_cast<uint16_t>(ip + displacement); }

  // Control transfers, as the instructions of the same names make them.
  void callNear(uint16_t target) {
    push(ip);
    ip = target;
  }
  void jumpFar(uint16_t segment, uint16_t offset) {
    sregs[kCS] = segment;
    ip = offset;
  }
  void callFar(uint16_t segment, uint16_t offset) {
    push(sregs[kCS]);
    push(ip);
    jumpFar(segment, offset);
  }
  // RET and RETF, releasing `release` bytes of arguments after the return address.
  void retNear(uint16_t release) {
    ip = pop();
    regs[kSP] = static_cast<uint16_t>(regs[kSP] + release);
  }
  void retFar(uint16_t release) {
    ip = pop();
    sregs[kCS] = pop();
    regs[kSP] = static_cast<uint16_t>(regs[kSP] + release);
  }
  void popFlags() { flags = static_cast<uint16_t>((pop() & kLoadableFlags) | kAlwaysOne); }
  void iret() {
    retFar(0);
    popFlags();
  }
  // INC and DEC: ADD and SUB of 1 that leave CF as it was.
  uint32_t inc(uint32_t value, bool word) { return keepingCarry(kAdd, value, word); }
  uint32_t dec(uint32_t value, bool word) { return keepingCarry(kSub, value, word); }
  uint32_t keepingCarry(int op, uint32_t value, bool word) {
    const uint16_t carry = flags & kCF;
    const uint32_t result = alu(op, value, 1, word);
    flags = static_cast<uint16_t>((flags & ~kCF) | carry);
    return result;
  }

  bool aluForm(uint8_t opcode);
  // Group 3: TEST, NOT, NEG and the multiplies and divides of AL/AX by r/m.
  bool group3(bool word);
  void mul(uint32_t operand, bool word);
  void imul(uint32_t operand, bool word);
  bool div(uint32_t operand, bool word);
  bool idiv(uint32_t operand, bool word);
  void storeDivision(uint32_t quotient, uint32_t remainder, bool word);
  // Group 4: INC and DEC of r/m8. Group 5: INC, DEC, CALL, JMP and PUSH of r/m16.
  bool group4();
  bool group5();
  void stringInstruction(uint8_t opcode, Repeat repeat);
  void stringIteration(uint8_t opcode, uint16_t delta);
  void interrupt(uint8_t vector);
  void out(uint16_t port, uint8_t value);
  uint8_t in(uint16_t port);
  bool fail(const char* message);
  bool unsupported(uint8_t opcode);

  uint16_t instructionIp = 0;  // offset of the current instruction's first byte
  // Iterations of a repeated string instruction beyond its first: one step
  // may loop 65535 times, so callInterrupt charges them to its step budget.
  long repeatedIterations = 0;
};

}  // namespace quib
