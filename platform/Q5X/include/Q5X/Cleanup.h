#pragma once
// Base of every counted runtime object, and the meta-registry section.

namespace Q5X {

class Cleanup {
public:
    Cleanup() = default;
    Cleanup(Cleanup const&) = default;
    Cleanup& operator=(Cleanup const&) = default;
    virtual ~Cleanup() = default;

    // A section may be left open (a failed start-up) and opened again.
    static void beginMetaRegistrySection();
    static void endMetaRegistrySection();
    static int metaRegistrySectionDepth();
};

} // namespace Q5X
