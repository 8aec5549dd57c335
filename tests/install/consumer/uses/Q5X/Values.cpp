/*
 * Passes text, real and integer values through Object handles and checks that each comes back
 * equal.
 */
#include "Q5X/Values.h"

bool useValues()
{
    Q5X::String const text("period");
    Q5X::Object const boxed = text;
    Q5X::Real const period(Q5X::Object(Q5X::Real(0.5)));
    Q5X::Integer const id(Q5X::Object(Q5X::Integer(3)));
    return Q5X::String(boxed) == text && period == Q5X::Real(0.5) && id == Q5X::Integer(3);
}
