#pragma once

// Atmospheric and emissivity corrections. Pure functions; all temperatures in degrees Celsius.

#include "base/dewpoint.h"
