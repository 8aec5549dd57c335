/*
 * Edits a new operation and reads it back through an immutable handle, where the body must be the
 * later "x = 2;".
 */
#include "Veltrane/metamodel/vlcomponent/Operation.h"

namespace vlc = Veltrane::metamodel::vlcomponent;

bool useOperation(Q5X::Model const& model, Q5X::Deviant d)
{
    vlc::Operation const op = vlc::Operation::create(model, "x = 1;", "C", "initialize");
    op->setBody(d, "x = 2;");
    op->getOwnedParameters(d).clear();
    vlc::ImmutableOperation const seen = op;
    return seen->getBody(d) == Q5X::String("x = 2;") && !seen->isStatic(d) && !seen->getName(d).utf16().empty();
}
