#pragma once
// The histories' own model of what every deviant must see: plain values per
// object and deviant, copy-on-write, undo snapshots, transaction records,
// the root commit's hand-over and the two ends of every association, kept
// by the rules of the runtime and the package, not by their code.
#include <map>
#include <optional>
#include <unordered_map>
#include <string>
#include <vector>

#include "Schema.h"

namespace stress {

struct Value {
    double number = 0;
    std::string text;
    int ref = -1;          // object index, -1 for none
    std::vector<int> list; // object indices, in order, each once
    bool operator==(Value const& o) const
    {
        return number == o.number && text == o.text && ref == o.ref && list == o.list;
    }
};

// What a deviant holds of an object: nothing (it reads through the root),
// the destroyed marker, or a state of its own.
struct Slot {
    enum Kind { Absent, Invalid, Real } kind = Absent;
    std::vector<Value> values;
    bool operator==(Slot const& o) const { return kind == o.kind && (kind != Real || values == o.values); }
};

struct Record {
    std::unordered_map<int, Slot> snapshots; // object -> state before its first change
    std::vector<int> created;
    bool empty() const { return snapshots.empty() && created.empty(); }
    // What the deviant showed before the transaction and after its commit,
    // for the check that undo gives back exactly the former.
    std::map<int, Slot> before, after;
    // The deviant's view changed outside the transaction since it opened:
    // undo then gives back the snapshots, but not that whole view.
    bool leaked = false;
};

struct OracleDeviant {
    int model = 0;
    bool root = false;
    bool undo = false;
    bool valid = true;
    // Set once the deviant's objects may show two times at once: the root
    // showed it a change outside a transaction that keeps snapshots, or an
    // undo gave back snapshots over later changes made outside any
    // transaction (undo is snapshot undo).
    bool mixed = false;
    std::unordered_map<int, Slot> own;
    int depth = 0;
    bool abortOnly = false;
    bool readOnly = false; // refuses every write
    std::optional<Record> record;
    std::vector<Record> undoRecords;
};

struct OracleObject {
    int cls;
    int model;
};

class Oracle {
public:
    // Deviant and object indices grow for the whole history.
    std::vector<OracleDeviant> deviants;
    std::vector<OracleObject> objects;
    std::vector<int> roots; // per model, its root deviant
    // The current model's deviants and objects, so that a step's work does
    // not grow with the length of the history.
    std::vector<int> modelDeviants, modelObjects;

    int newModel(bool rootUndo);
    int currentModel() const { return static_cast<int>(roots.size()) - 1; }
    int newDeviant(bool undo);
    void removeDeviant(int d);
    void destroyModel();

    Slot const& visible(int d, int o) const;
    bool valid(int d, int o) const { return visible(d, o).kind == Slot::Real; }
    // The objects d sees, with their states.
    std::map<int, Slot> view(int d) const;

    int create(int d, int cls);
    void setAttribute(int d, int o, int p, Value const& v);
    void setReference(int d, int o, int p, int target); // target -1 removes
    void removeReference(int d, int o, int p);
    void add(int d, int o, int p, int e);
    void insertAt(int d, int o, int p, int at, int e);
    void removeAt(int d, int o, int p, int at);
    void remove(int d, int o, int p, int e);
    void destroy(int d, int o);

    void open(int d);
    void commitInner(int d);
    // Answers false when the outermost commit aborted (an inner one did not
    // commit): the live commit raises then.
    bool commitOutermost(int d);
    void abandonInner(int d);
    void abortOutermost(int d);
    // An undo step is there; it can be taken when the deviant takes writes.
    bool hasUndo(int d) const;
    bool canUndo(int d) const;
    void undo(int d);

    int validDeviantCount(int model) const;

private:
    std::vector<Value>& write(int d, int o);
    void saveSnapshot(int d, int o, Slot const& s);
    Property const& property(int o, int p) const;
    void setOnlySingle(int d, int o, int p, int target);
    void setOnlyContained(int d, int o, int p, int child);
    int containerOf(int d, int o) const { return visible(d, o).values.back().ref; }
    void removeOnlySingle(int d, int o, int p);
    void listRemoveWithout(int d, int o, int p, int e);
    void listAddWithout(int d, int o, int p, int e);
    void link(int d, int o, int p, int e);
    void unlink(int d, int o, int p, int e);
    bool heldElsewhere(int d, int child, int self) const;
    void unlinkReferences(int d, int o);
    void destroyContainment(int d, int o, bool removeFromContainer);
    void detach(int d, int o, bool removeFromContainer);
    std::vector<int> unlinking; // objects whose references are being unlinked
    void commitHook(int root, Record const& record, bool fromSnapshots);
    void restore(int d, Record const& record);
    void rootChanged();
    Slot defaultState(int cls) const;
};

} // namespace stress
