#pragma once
// The hero roster's answers to the features below it (the item rules ask a hero's name, kind and
// attack type; the pop-ups the hero store and its points; the props panel the hero count);
// installed once at set-up.
namespace kt {
void installHeroServices();
// What the roster asks of the line-up of the battle flow, installed once at set-up.
void installHeroLineupServices();
} // namespace kt
