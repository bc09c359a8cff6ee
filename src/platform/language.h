#pragma once

// The interface language. config.dat stores it as "0" (English) or "1" (Spanish).
enum class Language { English, Spanish };
