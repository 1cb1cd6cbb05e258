#pragma once
// The hero roster's answers to the features below it (the item rules ask a hero's name, kind and
// attack type); installed once at set-up.
namespace kt {
void installHeroServices();
}
