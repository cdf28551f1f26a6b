#pragma once

// The platform library exports only what carries this mark; everything else stays inside it.
#define PLATFORM_API __attribute__((visibility("default")))
