#pragma once
// What the lord profile, the college and the library install into the layers and features below
// them at set-up: the login road's way into role creation, the bag's card window's study and read
// requests, the settings' card-count refresh, the tutorial's facts (book read, first rename) and
// its targets (a college skill, a library book).
namespace kt {

void installLordServices();

} // namespace kt
