// make-data: writes the free data set into a folder.

#include "kit/freedata/make_data.h"
#include "kit/kit.h"

namespace quib::kit {

int makeData(const Args& args) {
  if (args.size() != 1) throw UsageError{};
  makeFreeData(args[0]);
  return 0;
}

}  // namespace quib::kit
