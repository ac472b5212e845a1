// Put in front of keystroke_reference.cpp to break it on purpose: every replayed plan gets one
// stray code, so the program's own checks must catch it.
#include "keystroke/keystroke_core.h"

#define restore(...) (restore(__VA_ARGS__), actions.push_back(5))
