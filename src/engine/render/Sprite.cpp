/*
 * Cuts a picture into named sprites, guided by an optional list that lies beside it. Decode loads
 * the texture, lets each sprite cover all of it and then has ReadSprite narrow that down. The Refs
 * that Find and All hand out share ownership of the sheet, so one sprite in use keeps the whole
 * sheet alive.
 */
#include "engine/render/Sprite.h"

#include "engine/scene/Field.h"

namespace engine {
namespace {

void CoverTexture(Sprite& sprite, const Ref<Texture>& texture, float density) {
  sprite.texture = texture;
  // Pixels over density: 200 pixels at density 2 measure 100.
  sprite.size = texture->Size() / density;
  sprite.trimmed = {{0, 0}, sprite.size};
  sprite.uv = {{0, 1}, {1, 0}};
}

Rect ReadFour(const Json& json) {
  if (json.Items().size() != 4) json.Fail("expected four numbers");
  return {{json[0].Float(), json[1].Float()}, {json[2].Float(), json[3].Float()}};
}

// Null gives the default. The negated comparison refuses NaN as well as 0 and less.
float ReadPositive(const Json* json, float otherwise) {
  if (json && !(json->Float() > 0)) json->Fail("expected a number above 0");
  return json ? json->Float() : otherwise;
}

// Expects a sprite that CoverTexture has filled in, since keys that are absent leave its values as
// they were.
void ReadSprite(const Json& json, Sprite& sprite, float density) {
  json.AllowOnly({"name", "rect", "size", "offset", "pivot", "border"});
  if (const Json* rect = json.Find("rect")) {
    // The second pair is an extent here, not the opposite corner.
    const auto [corner, extent] = ReadFour(*rect);
    const Vec2 whole = sprite.texture->Size();
    const Rect bounds{{0, 0}, whole};
    // A negative extent could still have both corners inside the picture, hence the tests of its
    // own.
    if (!bounds.Contains(corner) || !bounds.Contains(corner + extent) || extent.x <= 0 || extent.y <= 0) {
      rect->Fail("the sprite lies outside its picture");
    }
    // The rectangle counts from the top left, while uv.min is the bottom left. In a picture of 100
    // by 100, 10, 20, 30, 40 gives uv from (0.1, 0.6) to (0.4, 0.2).
    sprite.uv = {(corner + Vec2(0, extent.y)) / whole, (corner + Vec2(extent.x, 0)) / whole};
    sprite.size = extent / density;
  }
  const Vec2 offset = json.Find("offset") ? ReadVec2(json["offset"]) : Vec2(0);
  // Must come before "size" is read, while sprite.size is still that of the visible part. A part
  // of 30 by 40 at offset (5, 5) covers (5, 5) to (35, 45), even if "size" then makes the sprite
  // 50 by 50.
  sprite.trimmed = {offset, offset + sprite.size};
  if (const Json* size = json.Find("size")) sprite.size = ReadVec2(*size);
  if (const Json* pivot = json.Find("pivot")) sprite.pivot = ReadVec2(*pivot);
  if (const Json* border = json.Find("border")) sprite.border = ReadFour(*border);
}

}  // namespace

Ref<Sprite> Sprite::Of(Ref<Texture> texture) {
  auto sprite = std::make_shared<Sprite>(texture->Name());
  CoverTexture(*sprite, texture, 1);
  return sprite;
}

Ref<SpriteSheet> SpriteSheet::Decode(AssetSource& source, const std::string& path) {
  static constexpr std::string_view kSuffix[] = {".sheet.json"};
  static constexpr std::string_view kFilters[] = {"smooth", "pixel"};
  // For "a/b.png" the list is sought under "a/b". Without one, an empty object stands in and the
  // defaults hold.
  const std::optional<std::string> listPath = source.Locate(path.substr(0, path.rfind('.')), kSuffix);
  const Json list =
      listPath ? Json::Parse(source.Read(*listPath), source.Describe(*listPath)) : Json::Object{};
  list.AllowOnly({"density", "pixelsPerUnit", "filter", "repeat", "sprites"});

  auto sheet = std::make_shared<SpriteSheet>();
  const Ref<Texture>& texture = sheet->texture_ = source.Load<Texture>(path);
  if (const Json* filter = list.Find("filter")) texture->smooth = ReadChoice(*filter, kFilters) == 0;
  if (const Json* repeat = list.Find("repeat")) texture->repeat = repeat->Bool();
  const float density = ReadPositive(list.Find("density"), 1);
  texture->density = density;
  texture->pixelsPerUnit = ReadPositive(list.Find("pixelsPerUnit"), texture->pixelsPerUnit);

  // With no sprites listed, the whole picture becomes one sprite with the texture's name.
  const Json whole = Json::Array{Json::Object{{"name", texture->Name()}}};
  for (const Json& json : (list.Find("sprites") ? list["sprites"] : whole).Items()) {
    Sprite& sprite = sheet->sprites_.emplace_back(json["name"].String());
    CoverTexture(sprite, texture, density);
    sprite.pixelsPerUnit = ReadPositive(list.Find("pixelsPerUnit"), sprite.pixelsPerUnit);
    ReadSprite(json, sprite, density);
  }
  return sheet;
}

Ref<Sprite> SpriteSheet::Find(std::string_view name) {
  for (Sprite& sprite : sprites_) {
    // An empty name matches the first sprite. The Ref points at the sprite but counts for the
    // sheet.
    if (name.empty() || sprite.Name() == name) return {shared_from_this(), &sprite};
  }
  return nullptr;
}

std::vector<Ref<Sprite>> SpriteSheet::All() {
  std::vector<Ref<Sprite>> all;
  for (Sprite& sprite : sprites_) all.emplace_back(shared_from_this(), &sprite);
  return all;
}

void SpriteSheet::OnUnload() {
  // Sprites and texture go together with the sheet, even while Refs to them are still held.
  texture_->Unload();
  for (Sprite& sprite : sprites_) sprite.Unload();
}

}  // namespace engine
