// Marks an entry point of the module's export table. The module is built with hidden
// visibility, so only the symbols marked here can be bound by the console and the shell.
#pragma once

#define HKRUNNSS_EXPORT __attribute__((visibility("default")))
