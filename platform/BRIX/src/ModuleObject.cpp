/*
 * Keeps a list of module objects and releases them, in the order they were added, when the deleter
 * is destroyed. The release defined here deletes the object itself, so an object that uses it must
 * come from new.
 */
#include "BRIX/ModuleObject.h"

#include "BRIX/Exception.h"

#include <iterator>
#include <string>

namespace BRIX {

ModuleObject::~ModuleObject() = default;

void ModuleObject::release()
{
    delete this;
}

void const* ModuleObject::heldPointer() const noexcept
{
    return nullptr;
}

ModuleObjectDeleter::~ModuleObjectDeleter() noexcept
{
    while (!fEntries.empty()) {
        ModuleObject* const entry = fEntries.front();
        fEntries.pop_front();
        // Runs at unload: a faulty entry must not keep the others alive.
        try {
            entry->release();
        } catch (...) {
        }
    }
}

void ModuleObjectDeleter::add(ModuleObject* entry)
{
    if (!entry)
        return;
    try {
        fEntries.push_back(entry);
    } catch (...) {
        // The deleter owns entry from the call on, so one that could not be stored is released
        // here instead of leaking.
        entry->release();
        throw;
    }
}

void const* ModuleObjectDeleter::heldPointer(std::size_t i) const
{
    if (i >= fEntries.size())
        throw Exception("BRIX::ModuleObjectDeleter::heldPointer: index " + std::to_string(i)
                        + " is not below the entry count " + std::to_string(fEntries.size()));
    return (*std::next(fEntries.begin(), static_cast<std::ptrdiff_t>(i)))->heldPointer();
}

} // namespace BRIX
