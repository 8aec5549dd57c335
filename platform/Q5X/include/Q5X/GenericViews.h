#pragma once
// The runtime's generic sequence views over objects.
#include "Q5X/views/GenericAssociationSequence.h"
#include "Q5X/views/GenericDeviantSequence.h"
#include "Q5X/views/GenericEmptySequence.h"
#include "Q5X/views/GenericPropertyToSequenceProxy.h"
#include "Q5X/views/GenericSubsetSequence.h"
