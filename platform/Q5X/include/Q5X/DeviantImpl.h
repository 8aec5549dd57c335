#pragma once
// The runtime's side of a deviant.
#include "Q5X/Deviant.h"
