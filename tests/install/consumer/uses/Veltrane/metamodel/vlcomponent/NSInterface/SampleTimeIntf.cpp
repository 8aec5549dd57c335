/*
 * Reads the period through a handle taken from a raw interface pointer, which must not be null.
 */
#include "Veltrane/metamodel/vlcomponent/NSInterface/SampleTimeIntf.h"

namespace vlc = Veltrane::metamodel::vlcomponent;

bool useSampleTimeIntf(vlc::NSInterface::SampleTimeIntf* object, Q5X::Deviant d)
{
    vlc::SampleTime const handle = object->This(d);
    Q5X::ImmutableClass const metaclass = object->getMetaType();
    return handle->getPeriod(d) > 0 && metaclass.isValid();
}
