/*
 * Changes a parameter's QID and reads it back through a view of another type.
 */
#include "Veltrane/metamodel/vlcomponent/Parameter.h"

namespace vlc = Veltrane::metamodel::vlcomponent;
namespace fnd = Veltrane::metamodel::foundation;

bool useParameter(Q5X::Model const& model, fnd::ValueType const& type, Q5X::Deviant d)
{
    vlc::Parameter const p = vlc::Parameter::create(model, "qid://p", type, "p");
    p->setQID(d, "qid://q");
    fnd::Type const asType = p->getType(d);
    vlc::ImmutableVLDataAttribute const attribute(p.get(), d);
    return asType.get() && p->hasVeltrane_metamodel_vlcomponent_VLDataAttribute_Type(d) &&
           attribute->getQID(d) == Q5X::String("qid://q") && !p->hasDefaultValue(d);
}
