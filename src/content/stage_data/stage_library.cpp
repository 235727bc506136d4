/*
 * Indexes the built-in text on first use, then parses the requested stage on each call.
 */
#include "content/stage_data/stage_library.h"

#include "content/stage_data/stage_file.h"

namespace tenon {

StageData stageData(int number) {
  static const StageFile file(stagesText());
  return file.stage(number);
}

}  // namespace tenon
