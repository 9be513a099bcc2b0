// POSITION: the opaque place of an element in a framework list, handed out by the list and
// handed back to it to read, change, insert at or remove that element. A null POSITION means
// "no element" (past either end).
#pragma once

struct PositionTag;
using POSITION = PositionTag*;
