// The mark of the address-class members that the module hkrunnss.dll exports (numbers 84, 85
// and 88 of its export table). The module builds with hidden symbols, so exactly the marked
// members are visible to a console that loads it.
#pragma once

#define HKRUNNSS_EXPORT __attribute__((visibility("default")))
