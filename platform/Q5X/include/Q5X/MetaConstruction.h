#pragma once
// Construction of metaclasses from a package's property records. Creation
// makes the class and one property per record; the update, run once all
// classes exist, resolves what refers across classes; destruction leaves a
// tombstone, never freeing what slots still point to.
#include "Q5X/Handles.h"
#include "Q5X/IntrospectiveMethods.h"

namespace Q5X {

// Creates the class in the package in the factory's deviant and stores it
// in slot; writes each record's new property into its field 0. Records are
// read from index 1 to count; null records are skipped.
void staticCreateMetaClass(NSInterface::ClassIntf*& slot, Factory const& factory, Package const& package,
                           MetaPropertyDescription** properties, unsigned long count, char const* name,
                           char const* qualifiedName, bool isAbstract, char const** documentation);

// Resolves property types, opposites, subsetted and redefined properties and
// the superclass through the package tables; what cannot be resolved (null
// entries, null words) stays unset. Keeps table for reflective access.
void staticUpdateMeta(NSInterface::ClassIntf* metaclass, Factory const& factory, Package const& package,
                      MetaPropertyDescription** properties, unsigned long count, char const* name,
                      char const* qualifiedName, IntrospectiveMethods const* table);

// Marks the class and its properties destroyed and takes the class out of
// its package. Nothing is freed.
void staticDestroyMeta(NSInterface::ClassIntf* metaclass, MetaPropertyDescription** properties,
                       unsigned long count, char const* name, char const* qualifiedName);

} // namespace Q5X
