// Lets a maker built alone with -I. find the project's testlib header; builds that name
// TESTLIB_DIR search there first and may reach another testlib.h instead.
#include "testlib/testlib.h"
