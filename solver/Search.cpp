#include "solver/Search.h"

// Not written yet: the picture keeps what the deduction left.
void SearchVariants(TSolverState& /*s*/) {}
