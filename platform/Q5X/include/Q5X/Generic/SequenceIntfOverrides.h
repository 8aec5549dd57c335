#pragma once
// The declarations of Q5X::Generic::SequenceIntf's operations for the
// classes that override them, in groups: what a sequence answers by
// position, the readers that follow from those, the type name, the changes,
// and the whole list. Each group is used inside a class body, in any
// namespace.
#include <string>

#include "Q5X/Generic/SequenceIntf.h"

// generic_at, generic_size and generic_empty.
#define Q5X_SEQUENCE_INTF_POSITION_OVERRIDES \
    ::Q5X::Generic::Ref generic_at(::Q5X::Deviant d, int index) const override; \
    int generic_size(::Q5X::Deviant d) const override; \
    bool generic_empty(::Q5X::Deviant d) const override;

// The readers that can be answered from size and at.
#define Q5X_SEQUENCE_INTF_READER_OVERRIDES \
    ::Q5X::Generic::Ref generic_front(::Q5X::Deviant d) const override; \
    ::Q5X::Generic::Ref generic_back(::Q5X::Deviant d) const override; \
    ::Q5X::Generic::IteratorIntf* generic_begin(::Q5X::Deviant d) const override; \
    ::Q5X::Generic::IteratorIntf* generic_end(::Q5X::Deviant d) const override; \
    bool generic_contains(::Q5X::Deviant d, ::Q5X::Generic::Ref const& r) const override;

#define Q5X_SEQUENCE_INTF_TYPE_NAME_OVERRIDE \
    std::string generic_typeName(bool immutableSequence, bool immutableElement) const override;

// Every operation that changes the sequence.
#define Q5X_SEQUENCE_INTF_CHANGE_OVERRIDES \
    void generic_clear(::Q5X::Deviant d) override; \
    void generic_insertAt(::Q5X::Deviant d, int index, ::Q5X::Generic::Ref const& r) override; \
    ::Q5X::Generic::IteratorIntf* generic_insert(::Q5X::Deviant d, ::Q5X::Generic::IteratorIntf const* it, \
                                                 ::Q5X::Generic::Ref const& r) override; \
    ::Q5X::Generic::IteratorIntf* generic_erase(::Q5X::Deviant d, ::Q5X::Generic::IteratorIntf const* it) override; \
    ::Q5X::Generic::IteratorIntf* generic_eraseRange(::Q5X::Deviant d, ::Q5X::Generic::IteratorIntf const* first, \
                                                     ::Q5X::Generic::IteratorIntf const* last) override; \
    void generic_removeAt(::Q5X::Deviant d, int index) override; \
    void generic_popBack(::Q5X::Deviant d) override; \
    void generic_popFront(::Q5X::Deviant d) override; \
    void generic_add(::Q5X::Deviant d, ::Q5X::Generic::Ref const& r) override; \
    void generic_addFront(::Q5X::Deviant d, ::Q5X::Generic::Ref const& r) override; \
    void generic_replaceAt(::Q5X::Deviant d, int index, ::Q5X::Generic::Ref const& r) override; \
    int generic_removeAll(::Q5X::Deviant d, ::Q5X::Generic::Ref const& r) override;

// Every element operation: all but the type name.
#define Q5X_SEQUENCE_INTF_ELEMENT_OVERRIDES \
    Q5X_SEQUENCE_INTF_POSITION_OVERRIDES \
    Q5X_SEQUENCE_INTF_READER_OVERRIDES \
    Q5X_SEQUENCE_INTF_CHANGE_OVERRIDES

// The whole list.
#define Q5X_SEQUENCE_INTF_OVERRIDES \
    Q5X_SEQUENCE_INTF_ELEMENT_OVERRIDES \
    Q5X_SEQUENCE_INTF_TYPE_NAME_OVERRIDE
