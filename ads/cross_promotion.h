// Cross-promotion: one manager for the run downloads, for each promoted entry, a picture and the
// link to open; tiles show an entry's picture and open its link when a grown-up has passed the
// parental gate. Downloads are untrusted: a link opens only as a trimmed http or https address,
// and a picture reaches the renderer only after its header passed the size limits.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/screen_widgets.h"
#include "platform/engine/sprite_ref.h"

namespace game {

struct Links {
  std::string name;      // nothing reads it
  std::string TextUrl;   // where the link to open is found
  std::string ImageUrl;  // the entry's picture
  std::string Link;      // the downloaded link; empty until then
  // The downloaded picture, undecoded; none until then. Tiles hand it to their raw image.
  std::shared_ptr<const std::vector<uint8_t>> CpTexture;
  static const engine::RecordInfo& Record();
};

class cpManager : public engine::Behaviour {
  ENGINE_CLASS(cpManager)
 public:
  static inline cpManager* instance = nullptr;
  std::vector<Links> _links;
  bool isAdBackendCall = false;
  std::string AdsStatusLink, bannerAdLink;
  std::string getAdsStatus, getBannerStatus;
  float AdsVersionID = 0, versionID = 0;

  void OnCreated() override;
  void OnStart() override;
  void OnDestroyed() override;
  // One entry at a time, each download waiting for the one before.
  void GetTexture(size_t from = 0);
  void GetText(size_t from = 0);
  void checkAdsStatus();
  void checkBannerAds();

 private:
  bool duplicate_ = false;
};

class LoadCp : public engine::Behaviour {
  ENGINE_CLASS(LoadCp)
 public:
  int CpID = 0;                                          // the entry, in cpManager._links
  engine::ComponentRef<engine::RawImage> YourRawImage;   // the tile's picture
  engine::ObjectRef ParentalGateButton;                  // stands before the link
  engine::SpriteRef BrokenPicture{engine::Name("gift")};  // shown when the picture will not decode

  void OnStart() override;
  void GetTextureOnline();
  void GetTextOnline();
  void OpenLink();

 private:
  Links* Entry() const;  // nullptr, with one error line, when the manager or the entry is missing
  // The entry's picture on the tile, or BrokenPicture (with one line naming the entry) when its
  // header is not that of a PNG or JPEG picture within the size limits.
  void ShowPicture();
};

// A decimal number, or `unchanged` when the whole text is not one ("1.2.3", "abc").
float ReadDecimal(const std::string& text, float unchanged);
// Without the blanks and line ends that a downloaded text carries around it.
std::string Trimmed(const std::string& text);

}  // namespace game
