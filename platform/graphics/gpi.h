// Everything that draws. Any thread may make any of these calls.
#pragma once

#include "platform/graphics/bitmaps.h"
#include "platform/graphics/clipping.h"
#include "platform/graphics/colors.h"
#include "platform/graphics/fonts.h"
#include "platform/graphics/geometry.h"
#include "platform/graphics/pointers.h"
#include "platform/graphics/region.h"
#include "platform/graphics/shapes.h"
#include "platform/graphics/spaces.h"
#include "platform/graphics/text.h"
