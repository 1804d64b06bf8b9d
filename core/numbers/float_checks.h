// The core's results are defined in IEEE single and double precision with no
// excess precision; refuse to build where the compiler would evaluate wider.
#pragma once

#include <cfloat>
#include <limits>

#if defined(__i386__) && !defined(__SSE2_MATH__)
#error "build with -msse2 -mfpmath=sse: x87 excess precision changes the results"
#endif

static_assert(FLT_EVAL_METHOD == 0, "float and double must evaluate in their own precision");
static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<double>::is_iec559,
              "IEEE binary32 and binary64 are required");
