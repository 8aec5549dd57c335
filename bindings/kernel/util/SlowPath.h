#pragma once
// The out-of-line half of a hot accessor. Never inlined, so the hot half
// saves no registers for it; hidden, so the hot half's jump binds inside the
// library that holds both, instead of going through the PLT's indirect jump.
// Every library (and program) that uses such a path instantiates its own.
#define Q5X_SLOW_PATH [[gnu::noinline, gnu::visibility("hidden")]]
