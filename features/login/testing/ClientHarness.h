#pragma once
#include "tools/peer/testing/ClientHarness.h"
