/*
 * Takes one mode through its value, object and text forms and checks what comes back.
 */
#include "Veltrane/metamodel/vlcomponent/SampleTimeMode.h"

namespace vlc = Veltrane::metamodel::vlcomponent;

bool useSampleTimeMode(Q5X::ValueObject const& boxed)
{
    vlc::SampleTimeMode const mode(vlc::SampleTimeMode::CONTINUOUS);
    Q5X::ValueObject const value = mode;
    Q5X::Object const object = mode;
    Q5X::String const text = mode.toString();
    Q5X::ImmutableDataType const type = vlc::SampleTimeMode::MetaDataType();
    // The result is false if boxed holds CONTINUOUS too; PERIODIC has to sort before CONTINUOUS.
    return vlc::SampleTimeMode(value) == mode && vlc::SampleTimeMode(object) != vlc::SampleTimeMode(boxed)
           && vlc::SampleTimeMode::fromString("PERIODIC") < mode && vlc::SampleTimeMode::getLiterals().size() == 5
           && type.isValid() && !text.empty();
}
