// What the radio's tests share: a program folder with the shared folder
// above it, station lists written as Windows-1251 text, and silent audio.
#pragma once

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/cp1251.h"
#include "extras/radio/radio_files.h"

namespace ruzaduvo::radio::test {

// Streams in the tests play into GStreamer's fake sink: every real audio
// sink is ranked out, so autoaudiosink falls back to it and no sound device
// is needed or used. Must run before the first stream is made.
inline void UseSilentAudio() {
  qputenv("GST_PLUGIN_FEATURE_RANK",
          "pulsesink:NONE,pipewiresink:NONE,alsasink:NONE,openalsink:NONE,oss4sink:NONE,osssink:NONE,"
          "jackaudiosink:NONE");
}

// <tmp>/shared/program: the program's folder and the folder above it.
class RadioHome {
 public:
  RadioHome() {
    folders_.sharedFolder = std::filesystem::path(dir_.path().toStdString()) / "shared";
    folders_.programFolder = folders_.sharedFolder / "program";
    std::filesystem::create_directories(folders_.programFolder);
  }
  const RadioFolders& Folders() const { return folders_; }
  std::filesystem::path Shared(const std::string& name) const { return folders_.sharedFolder / name; }
  std::filesystem::path Program(const std::string& name) const { return folders_.programFolder / name; }

 private:
  QTemporaryDir dir_;
  RadioFolders folders_;
};

// Writes UTF-8 lines as Windows-1251 text with CR LF breaks.
inline void WriteCp1251(const std::filesystem::path& file, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += common::Utf8ToCp1251Lossy(line) + "\r\n";
  std::ofstream(file, std::ios::binary) << text;
}

inline std::string ReadAll(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// A list of three Russian stations and one Ukrainian, none for Japan; the
// addresses point at a port nobody listens on.
inline std::vector<std::string> SmallList() {
  return {"# test list",
          "RUS#AVTORAD#Авторадио Moscow#Russian Federation#http://127.0.0.1:9/avto#RRADIO_LOGO_AVTORADIO#",
          "RUS#RADROSS#Радио России#Russian Federation#http://127.0.0.1:9/rr#RRADIO_LOGO_RR#",
          "RUS#MAYAKFM#Маяк#Russian Federation#http://127.0.0.1:9/mayak##",
          "UA0#UKRRAD1#Українське радіо#Ukraine#http://127.0.0.1:9/ur1#RRADIO_LOGO_UR_1#"};
}

}  // namespace ruzaduvo::radio::test
