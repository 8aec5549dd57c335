#pragma once
// Module objects: entries that a library hands over for release at unload.
// An entry only names an object; releasing the entry never touches it.
#include <cstddef>
#include <list>

namespace BRIX {

class ModuleObject {
public:
    ModuleObject() = default;
    ModuleObject(ModuleObject const&) = delete;
    ModuleObject& operator=(ModuleObject const&) = delete;
    virtual ~ModuleObject();
    // Disposes of the entry itself.
    virtual void release();
    // The object the entry names, for inspection; null by default.
    virtual void const* heldPointer() const noexcept;
};

template<class T>
class ModuleObjectImpl;

template<class T>
class ModuleObjectImpl<T*> : public ModuleObject {
public:
    explicit ModuleObjectImpl(T* held) noexcept : fHeld(held) {}
    T* get() const noexcept { return fHeld; }
    void const* heldPointer() const noexcept override { return fHeld; }

private:
    T* fHeld;
};

// Releases its entries, front to back, when destroyed.
class ModuleObjectDeleter {
public:
    ModuleObjectDeleter() = default;
    ModuleObjectDeleter(ModuleObjectDeleter const&) = delete;
    ModuleObjectDeleter& operator=(ModuleObjectDeleter const&) = delete;
    ~ModuleObjectDeleter() noexcept;

    // Takes ownership of entry (released even if appending fails); null is ignored.
    void add(ModuleObject* entry);

    template<class T>
    void registerForCleanup_toBeUsedOnlyByQ5XCoopVisitor(T* object)
    {
        add(new ModuleObjectImpl<T*>(object));
    }

    std::size_t size() const noexcept { return fEntries.size(); }
    // Throws BRIX::Exception when i is not below size().
    void const* heldPointer(std::size_t i) const;

private:
    std::list<ModuleObject*> fEntries;
};

} // namespace BRIX
