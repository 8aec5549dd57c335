#pragma once
// Scope guard held by a reflective set for its whole dispatch. The stand-in
// only counts: how many were made and how many are alive now.

namespace Q5X {

class Cager {
public:
    Cager() noexcept;
    ~Cager();
    Cager(Cager const&) = delete;
    Cager& operator=(Cager const&) = delete;

    static int constructions();
    static int depth();
};

} // namespace Q5X
