// One run of the object_lists harness: what a caller asks of the host object-list library,
// and, after these, the host script that answers its program calls. The harness and the seed
// maker share it, so a seed asks exactly what the harness asks.
//
// Layout: a kind byte (even: printer files, odd: output queues), a library byte and a name
// byte (each picks a filter of its table, modulo its size; the name table's first row sets no
// name filter), the most objects read (16 bits, big-endian), and the attribute buffer's size
// in characters (a byte).
#pragma once

#include <cstdint>

#include "fuzz/support/FuzzInput.h"

namespace fuzzing {

struct ObjectListCase {
  std::uint8_t kind = 0;
  std::uint8_t library = 0;
  std::uint8_t name = 0;
  std::uint16_t readLimit = 0;
  std::uint8_t bufferSize = 0;

  static ObjectListCase Read(FuzzInput& input);
  void Write(FuzzInputWriter& output) const;
};

// Lists the objects of kFuzzSystem through the library, reads up to readLimit of them and
// their attributes, and checks what the library promises. The host answers through whatever
// transport the program-call component was given.
void RunObjectListCase(const ObjectListCase& run);

}  // namespace fuzzing
