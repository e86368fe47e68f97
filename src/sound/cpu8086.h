#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace quib {

// A real-mode 8086 interpreter (with a few 80186 additions) for the sound
// driver. Exact where the driver can observe it; unsupported instructions stop
// execution with a message. Never throws.
class Cpu8086 {
 public:
  struct ModRM {
    int mod = 0;
    int reg = 0;
    int rm = 0;
    uint16_t seg = 0;
    uint16_t off = 0;
  };

  Cpu8086();

  // Runs the code at seg:off as an interrupt handler until it returns to the
  // HLT trap at F000:0000; false with `error` set otherwise.
  bool callInterrupt(uint16_t seg, uint16_t off, long maxSteps);

  // One instruction with its prefixes (a REP string instruction in full).
  bool step();

  uint16_t read16(uint16_t seg, uint16_t off) const;
  void write16(uint16_t seg, uint16_t off, uint16_t value);
  void push(uint16_t value);
  uint16_t pop();
  uint16_t fetch16();
  ModRM decode();
  uint8_t getReg8(int index) const;
  void setReg8(int index, uint8_t value);
  uint8_t getRM8(const ModRM& operand) const;
  void setRM8(const ModRM& operand, uint8_t value);
  uint16_t getRM16(const ModRM& operand) const;
  void setRM16(const ModRM& operand, uint16_t value);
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
};

}  // namespace quib
