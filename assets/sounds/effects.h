#pragma once

#include <QString>
#include <vector>

#include "wave.h"

namespace ruzaduvo::assets {

struct NamedWave {
  QString name;
  Wave wave;
};

std::vector<NamedWave> Effects();

}  // namespace ruzaduvo::assets
