#pragma once
// Models in the demonstration.

namespace demo {

// The earlier kinds of objects gathered into one model (initialize and
// terminate, a four-integer checksum, sample times, a data store as global
// data store), printed as a tree through its composite properties;
// destroyed in a child deviant inside a transaction, both deviants printed,
// then undone.
void showModel();

} // namespace demo
