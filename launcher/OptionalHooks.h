#pragma once
// The one list of hooks and keyed look-ups that this edition of the client leaves without an
// answer on purpose, each with its reason and what the caller does without it.
namespace kt {

// Declares the list with the service catalogue; runs once.
void declareOptionalHooks();

} // namespace kt
