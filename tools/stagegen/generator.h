// Makes the text of assets/stages.txt from the designs of boards.txt and the stages of by_hand.txt.
#pragma once

#include <string>
#include <string_view>

namespace tenon {

// The same text on every machine. Throws if an input is damaged, or if no board suits some stage.
std::string generateStages();

// The whole of by_hand.txt.
std::string_view handMadeStagesText();

}  // namespace tenon
