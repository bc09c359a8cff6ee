// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/language.h"
#include "scheme/scheme_fault.h"

#include <QString>

// Scheme faults in words: one text per fault, the same in Load's message, in an import's refusal
// and on the command line.

// "(I/O Error) Unable To Read TrackerScheme.res File.", "Error In Line 12 On File
// ClientScheme.res", ... in `language`; lines separated by CR.
QString scheme_fault_text(const SchemeFault& fault, Language language);
// Load's message for a fault answered by the factory text: the fault's text, then "Setting
// Default Color Scheme.".
QString factory_fallback_message(const SchemeFault& fault, Language language);
