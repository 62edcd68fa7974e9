// Neutral answers for the analyser functions not built yet: analysers and recognisers answer 2
// (not applicable), predicates 0, judges "not judged" or "right", look-ups "none".
#include "analyser/AnalyserFunctions.h"
