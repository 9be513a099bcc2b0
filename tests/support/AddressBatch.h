// A long input for "sendrel-admin address --batch", the same for the test that checks its
// answers and the benchmark that times it: line i is, by i modulo 4, "ip4 10.0.0.<i mod 256>",
// "ip6 fe80::<i mod 10000>", "from-uint32 <i>" or "contains 10.0.0.1 10.0.0.9
// 10.0.0.<i mod 16>", with TAB between the words.
#pragma once

#include <string>

namespace testsupport {

std::string AddressBatch(int lines);

}  // namespace testsupport
