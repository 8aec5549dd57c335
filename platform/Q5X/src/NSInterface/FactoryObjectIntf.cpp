/*
 * Supplies the refusing defaults of factory objects: the createFromString overloads raise, each
 * with its own line number, and the state lookups answer null.
 */
#include "Q5X/NSInterface/FactoryObjectIntf.h"

#include "Q5X/NSInterface/ClassIntf.h"

namespace Q5X::NSInterface {

namespace {
// Must not return, since its callers promise an Object but have no return statement.
[[noreturn]] void notAFactory(int line)
{
    raiseAt("q5x/kernel/FactoryObjectIntf", line, "object cannot create objects by name");
}
} // namespace

Object FactoryObjectIntf::createFromString(Deviant, String const&) { notAFactory(20); }
Object FactoryObjectIntf::createFromString(Deviant, String const&, String const&) { notAFactory(21); }
Object FactoryObjectIntf::createFromString(Deviant, String const&, Integer const&) { notAFactory(22); }

FactoryObjectIntf const* FactoryObjectIntf::getReadDeviantI(Deviant, FactoryObjectIntf const*) const { return nullptr; }
FactoryObjectIntf* FactoryObjectIntf::getWriteDeviantI(Deviant, FactoryObjectIntf const*) const { return nullptr; }

} // namespace Q5X::NSInterface
