#include "render/UiPass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/EventSystem.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/ModelPicture.h"
#include "platform/PanelFade.h"
#include "platform/RectTransform.h"
#include "platform/Scene.h"
#include "platform/Text.h"
#include "render/ModelPictures.h"
#include "render/ShaderProgram.h"

namespace render {

namespace {

// All three programs use this stage, and its locations 0 to 3 must match the attributes set up in
// the constructor. The shape is the same at all six corners of a quad, so it reaches the fragment
// shader unchanged.
const char* const kVertex = R"(#version 300 es
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in vec4 aShape;
uniform mat4 uProjection;
out vec2 vUv;
out vec4 vColour;
out vec4 vShape;
void main() {
  vUv = aUv;
  vColour = aColour;
  vShape = aShape;
  gl_Position = uProjection * vec4(aPosition, 1.0);
}
)";

// The atlas holds distances to the outline (0.5 on it): the edge is smoothed over about one screen pixel. An
// outlined text (vShape.x 1) darkens a rim of about a baked pixel and a half outside each letter.
const char* const kGlyphFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
in vec4 vShape;
uniform sampler2D uAtlas;
out vec4 oColour;
void main() {
  float distance = texture(uAtlas, vUv).r;
  float width = max(fwidth(distance) * 0.7, 0.001);
  float body = smoothstep(0.5 - width, 0.5 + width, distance);
  float rim = vShape.x * smoothstep(0.3 - width, 0.3 + width, distance);
  vec3 colour = mix(vec3(0.05, 0.04, 0.03), vColour.rgb, body);
  oColour = vec4(colour, vColour.a * max(body, rim * 0.85));
}
)";

// Solid rectangles have shaders of their own: sampling costs much on a software rasterizer. A rounded or framed
// shape's vUv is the pixel's place from the shape's centre, vShape its half size, corner radius and rim: a rim of
// that width when positive, a soft edge of minus that width (a shadow) when negative. Only its rim bands take this
// shader; its inside, and plain rectangles, take the flat one.
const char* const kSolidFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
in vec4 vShape;
out vec4 oColour;
void main() {
  vec2 corner = abs(vUv) - vShape.xy + vShape.z;
  float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vShape.z;
  float soft = max(-vShape.w, 1.0);
  float alpha = clamp(0.5 - outside / soft, 0.0, 1.0);
  float rim = vShape.w > 0.0 ? clamp(outside + vShape.w + 0.5, 0.0, 1.0) : 0.0;
  oColour = vec4(mix(vColour.rgb, min(vColour.rgb * 1.35 + 0.12, 1.0), rim), vColour.a * alpha);
}
)";

const char* const kFlatFragment = R"(#version 300 es
precision mediump float;
in vec4 vColour;
out vec4 oColour;
void main() {
  oColour = vColour;
}
)";

// A model's picture is clear where no mesh covers it, so its colours are what the covered share holds: undone
// before the element's colour tints them, the smoothed edges keep the model's own colour.
const char* const kPictureFragment = R"(#version 300 es
precision mediump float;
in vec2 vUv;
in vec4 vColour;
in vec4 vShape;
uniform sampler2D uPicture;
out vec4 oColour;
void main() {
  vec4 texel = texture(uPicture, vUv);
  oColour = vec4(texel.rgb / max(texel.a, 0.004) * vColour.rgb, texel.a * vColour.a);
}
)";

// A frame's rim and its shadow's offset and softness, in canvas units.
constexpr float kRim = 4.0f;
constexpr float kShadowDrop = 8.0f;
constexpr float kShadowSoftness = 14.0f;
// Multiplied by the image's own alpha, so a frame faded to 0.5 casts a shadow of 0.175.
constexpr float kShadowAlpha = 0.35f;

// With a buffer bound, glVertexAttribPointer takes a byte offset into it in the form of a pointer.
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(static_cast<std::uintptr_t>(bytes)); }

}  // namespace

UiPass::UiPass(const FontAtlas& atlasFont, ModelPictures& modelPictures)
    : font(atlasFont),
      pictures(modelPictures),
      glyphShader(std::make_unique<ShaderProgram>("the user interface's texts", kVertex, kGlyphFragment)),
      solidShader(std::make_unique<ShaderProgram>("the user interface's images", kVertex, kSolidFragment)),
      flatShader(std::make_unique<ShaderProgram>("the user interface's flat images", kVertex, kFlatFragment)),
      pictureShader(std::make_unique<ShaderProgram>("the user interface's model pictures", kVertex, kPictureFragment)) {
  glGenTextures(1, &atlas);
  glBindTexture(GL_TEXTURE_2D, atlas);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, font.Width(), font.Height(), 0, GL_RED, GL_UNSIGNED_BYTE, font.Texels().data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenVertexArrays(1, &vertexArray);
  glBindVertexArray(vertexArray);
  glGenBuffers(1, &buffer);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glEnableVertexAttribArray(0);
  using Vertex = UiQuads::Vertex;
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, colour)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, shape)));
  glBindVertexArray(0);
}

UiPass::~UiPass() {
  glDeleteTextures(1, &atlas);
  glDeleteVertexArrays(1, &vertexArray);
  glDeleteBuffers(1, &buffer);
}

void UiPass::DrawWorld(platform::Scene& scene, std::vector<CanvasDraw>& canvases, const glm::mat4& viewProjection,
                       const glm::vec3& cameraPosition) {
  auto distance = [&](const CanvasDraw& draw) { return glm::distance(glm::vec3(draw.world[3]), cameraPosition); };
  std::stable_sort(canvases.begin(), canvases.end(),
                   [&](const CanvasDraw& a, const CanvasDraw& b) { return distance(a) > distance(b); });
  for (const CanvasDraw& draw : canvases)
    AddElements(scene, *draw.canvas->GetGameObject(), draw, 1.0f, glm::vec4(1.0f), nullptr);
  // Over every mesh, nearest last: a health bar or a number is never hidden behind the heads of the units in front,
  // only behind the screen interface's opaque parts, whose depth is the nearest.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LESS);
  glDepthMask(GL_FALSE);
  glDepthRangef(0.0f, 0.0f);
  Flush(quads, viewProjection, Blend::OVER_SCENE);
  glDepthRangef(0.0f, 1.0f);
  glDepthMask(GL_TRUE);
  glDisable(GL_DEPTH_TEST);
  quads.Clear();
}

void UiPass::DrawScreen(platform::Scene& scene, const std::vector<CanvasDraw>& canvases, int width, int height) {
  afterimages.BeginFrame(scene.Time().unscaledDeltaTime, width, height);
  const std::size_t picturesDrawn = pictures.Drawn();
  for (const CanvasDraw& draw : canvases)
    AddElements(scene, *draw.canvas->GetGameObject(), draw, 1.0f, glm::vec4(1.0f), nullptr);
  afterimages.EndFrame();
  // The fading afterimages lie under the live interface.
  UiQuads frame;
  afterimages.AddTo(frame);
  frame.Append(quads, 0, quads.vertices.size(), 1.0f);
  afterimages.Keep(quads);
  const glm::mat4 projection =
      glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1.0f, 1.0f);
  // A picture drawn anew may take the texture of one let go, which the quads would not tell.
  layer.Update(std::move(frame), width, height, pictures.Drawn() != picturesDrawn,
               [&](const UiQuads& part) { Flush(part, projection, Blend::INTO_LAYER); });
}

void UiPass::WriteOpaqueScreen() { layer.WriteOpaque(); }

void UiPass::CompositeScreen() { layer.Composite(); }

// Adds the object's own components first and its children after them, so children blend over their
// parent. Fades multiply on the way down: a panel at 0.5 inside another at 0.5 shows its elements
// at 0.25.
void UiPass::AddElements(platform::Scene& scene, const platform::GameObject& object, const CanvasDraw& draw,
                         float alpha, const glm::vec4& enclosingShade, const platform::GameObject* outerFade) {
  // An inactive object hides its whole subtree, since the walk stops here.
  if (!object.ActiveSelf()) return;
  const auto* fade = object.GetComponent<platform::PanelFade>();
  // A disabled fade counts as none: it changes no alpha and reports nothing to the afterimages.
  if (fade && !fade->IsActiveAndEnabled()) fade = nullptr;
  if (fade) alpha *= fade->Alpha();
  // Everything the object and its descendants add lies from here to the end of the list, which is
  // the range reported at the end.
  const std::size_t first = quads.vertices.size();
  const glm::vec4 faded(1.0f, 1.0f, 1.0f, alpha);
  glm::vec4 shade = enclosingShade;
  const auto* rectTransform = object.GetComponent<platform::RectTransform>();
  if (rectTransform) {
    const platform::Rect rect = rectTransform->CanvasRect();
    // A screen canvas's elements are in pixels already; a world canvas's in its object's units.
    const bool onScreen = draw.canvas->renderMode == platform::CanvasRenderMode::SCREEN_SPACE;
    const glm::mat4 world = onScreen ? glm::mat4(1.0f) : draw.world;
    // The object's own images take this shade, its model pictures take `shade`, and texts take
    // neither.
    const glm::vec4 ownShade = ButtonShade(scene, object, rect, draw);
    // Only an object with a button replaces the shade from above; for any other, ButtonShade's
    // plain white would wipe out the enclosing button's look. A button within a button thus shows
    // its own state.
    if (object.GetComponent<platform::Button>()) shade = ownShade;
    for (const auto& component : object.Components()) {
      if (!component->IsActiveAndEnabled()) continue;
      if (const auto* image = dynamic_cast<const platform::Image*>(component.get())) {
        AddImage(world, rect, *image, image->color * ownShade * faded, draw.canvas->ScaleFactor());
      } else if (const auto* picture = dynamic_cast<const platform::ModelPicture*>(component.get())) {
        if (onScreen) AddPicture(rect, *picture, shade * faded, draw.canvas->ScaleFactor());
      } else if (const auto* text = dynamic_cast<const platform::Text*>(component.get())) {
        // One list serves every text, so its memory is reused from text to text.
        glyphs.clear();
        // The font size is in canvas units while the rectangle is already scaled, so the size is
        // scaled to match.
        font.Layout(text->text, text->fontSize * draw.canvas->ScaleFactor(), rect, glyphs);
        const glm::vec4 outline(text->outlined ? 1.0f : 0.0f, 0.0f, 0.0f, 0.0f);
        for (const FontAtlas::Quad& glyph : glyphs)
          AddQuad(world, glyph.place, glyph.uvBottomLeft, glyph.uvTopRight, text->color * faded, outline,
                  UiQuads::Paint::GLYPH, atlas);
      }
    }
  }
  // A child with a canvas of its own is left out, with all below it, even if that canvas is
  // disabled. The nearest working fade is passed on as the outer one.
  for (const auto& child : object.Children())
    if (!child->GetComponent<platform::Canvas>())
      AddElements(scene, *child, draw, alpha, shade, fade ? &object : outerFade);
  // Called after the children, so the range covers the whole panel, and inner panels are reported
  // before outer ones. World canvases leave no afterimages.
  if (fade && draw.canvas->renderMode == platform::CanvasRenderMode::SCREEN_SPACE)
    afterimages.Drawn(&object, outerFade, fade->duration, first, quads.vertices.size());
}

// Returns a factor for colours: white leaves them alone, a disabled button gives 0.78 with half
// the alpha, a pressed one 0.72 with full alpha.
glm::vec4 UiPass::ButtonShade(platform::Scene& scene, const platform::GameObject& object, const platform::Rect& rect,
                              const CanvasDraw& draw) const {
  const auto* button = object.GetComponent<platform::Button>();
  if (!button || !button->IsActiveAndEnabled()) return glm::vec4(1.0f);
  // Being unusable is tested before the press, so such a button never looks pressed.
  if (!button->interactable) return glm::vec4(glm::vec3(DISABLED_SHADE), DISABLED_ALPHA);
  // A living button's canvas is enabled, so the scene has its event system already.
  if (scene.System<platform::EventSystem>().PressTarget() != &object) return glm::vec4(1.0f);
  glm::vec2 point;
  float distance;
  // The point is read only when the conversion succeeds. A press dragged off the button gives the
  // plain look again, and the pressed one once it returns.
  const bool over =
      draw.canvas->ScreenToCanvasPoint(scene.System<platform::Input>().PointerPosition(), point, distance) &&
      rect.Contains(point);
  return over ? glm::vec4(glm::vec3(PRESSED_SHADE), 1.0f) : glm::vec4(1.0f);
}

void UiPass::AddImage(const glm::mat4& world, const platform::Rect& rect, const platform::Image& image,
                      const glm::vec4& colour, float scale) {
  if (colour.w <= 0.0f) return;
  if (image.cornerRadius <= 0.0f && !image.framed) {
    AddQuad(world, rect, glm::vec2(0.0f), glm::vec2(0.0f), colour, glm::vec4(0.0f), UiQuads::Paint::FLAT);
    return;
  }
  const glm::vec2 half(rect.width * 0.5f, rect.height * 0.5f);
  const float radius = std::min(image.cornerRadius * scale, std::min(half.x, half.y));
  if (image.framed) {
    // The blur fades to nothing half its softness past the shape: the shadow's quad reaches that far and a unit
    // more, so nothing of it is cut off and no pixel that it leaves clear is shaded.
    const float soft = kShadowSoftness * scale;
    const float reach = soft * 0.5f + 1.0f;
    const platform::Rect shadow{rect.x - reach, rect.y - reach - kShadowDrop * scale, rect.width + 2.0f * reach,
                                rect.height + 2.0f * reach};
    AddShape(world, shadow, -half - reach, half + reach, glm::vec4(0.0f, 0.0f, 0.0f, kShadowAlpha * colour.w),
             glm::vec4(half, radius, -soft));
  }
  AddShape(world, rect, -half, half, colour, glm::vec4(half, radius, image.framed ? kRim * scale : 0.0f));
}

void UiPass::AddPicture(const platform::Rect& rect, const platform::ModelPicture& picture, const glm::vec4& shade,
                        float scale) {
  const glm::vec4 colour = picture.color * shade;
  const platform::GameObject* model = picture.model.Get();
  const int width = static_cast<int>(std::lround(rect.width)), height = static_cast<int>(std::lround(rect.height));
  if (!model || colour.w <= 0.0f || width < 1 || height < 1) return;
  if (picture.backdrop.w > 0.0f) {
    const glm::vec2 half(rect.width * 0.5f, rect.height * 0.5f);
    const float radius = std::min(picture.cornerRadius * scale, std::min(half.x, half.y));
    AddShape(glm::mat4(1.0f), rect, -half, half, picture.backdrop * shade, glm::vec4(half, radius, 0.0f));
  }
  AddQuad(glm::mat4(1.0f), rect, glm::vec2(0.0f), glm::vec2(1.0f), colour, glm::vec4(0.0f), UiQuads::Paint::PICTURE,
          pictures.Texture(*model, picture, width, height));
}

void UiPass::AddShape(const glm::mat4& world, const platform::Rect& place, glm::vec2 uvLow, glm::vec2 uvHigh,
                      const glm::vec4& colour, const glm::vec4& shape) {
  // How far in from the shape's edge its shader gives the flat colour: past the corners, past the soft edge of a
  // pixel or of a shadow's blur, past the rim; a pixel more, as the shader's precision may be low.
  const float soft = shape.w < 0.0f ? -shape.w * 0.5f : std::max(shape.w, 0.0f) + 0.5f;
  const float inset = std::max(shape.z, soft) + 1.0f;
  const glm::vec2 half(shape.x, shape.y);
  if (half.x <= inset || half.y <= inset) {
    AddQuad(world, place, uvLow, uvHigh, colour, shape, UiQuads::Paint::SOLID);
    return;
  }
  // The quad cut into three columns and three rows at the flat inside's edges, in the shape's units and in place.
  const glm::vec2 uv[4] = {uvLow, -half + inset, half - inset, uvHigh};
  glm::vec2 at[4];
  for (int i = 0; i < 4; ++i)
    at[i] = glm::vec2(place.x, place.y) + (uv[i] - uvLow) / (uvHigh - uvLow) * glm::vec2(place.width, place.height);
  at[0] = glm::vec2(place.x, place.y);
  at[3] = glm::vec2(place.x + place.width, place.y + place.height);
  auto band = [&](int column0, int row0, int column1, int row1, UiQuads::Paint paint) {
    const platform::Rect part{at[column0].x, at[row0].y, at[column1].x - at[column0].x, at[row1].y - at[row0].y};
    AddQuad(world, part, {uv[column0].x, uv[row0].y}, {uv[column1].x, uv[row1].y}, colour,
            paint == UiQuads::Paint::FLAT ? glm::vec4(0.0f) : shape, paint);
  };
  band(1, 1, 2, 2, UiQuads::Paint::FLAT);
  band(0, 0, 3, 1, UiQuads::Paint::SOLID);
  band(0, 2, 3, 3, UiQuads::Paint::SOLID);
  band(0, 1, 1, 2, UiQuads::Paint::SOLID);
  band(2, 1, 3, 2, UiQuads::Paint::SOLID);
}

void UiPass::AddQuad(const glm::mat4& world, const platform::Rect& place, glm::vec2 uvBottomLeft, glm::vec2 uvTopRight,
                     const glm::vec4& colour, const glm::vec4& shape, UiQuads::Paint paint, unsigned texture) {
  // Covers what the callers do not test, such as texts and backdrops faded to nothing.
  if (colour.w <= 0.0f) return;
  // Corners are moved to the canvas's space here, on the processor, so elements with different
  // matrices can share one draw call.
  auto corner = [&](float x, float y, float u, float v) -> UiQuads::Vertex {
    return {glm::vec3(world * glm::vec4(x, y, 0.0f, 1.0f)), {u, v}, colour, shape};
  };
  const float x0 = place.x, y0 = place.y, x1 = place.x + place.width, y1 = place.y + place.height;
  // Two triangles that share the diagonal from bottom left to top right; those two corners are
  // repeated because there is no index buffer.
  quads.Add({corner(x0, y0, uvBottomLeft.x, uvBottomLeft.y), corner(x1, y0, uvTopRight.x, uvBottomLeft.y),
             corner(x1, y1, uvTopRight.x, uvTopRight.y), corner(x0, y0, uvBottomLeft.x, uvBottomLeft.y),
             corner(x1, y1, uvTopRight.x, uvTopRight.y), corner(x0, y1, uvBottomLeft.x, uvTopRight.y)},
            paint, texture);
}

void UiPass::Flush(const UiQuads& drawn, const glm::mat4& projection, Blend blend) {
  if (drawn.vertices.empty()) return;
  glEnable(GL_BLEND);
  // Over the scene its alpha stays opaque, so screenshots and the window show what was blended; the layer's alpha
  // gathers the coverage that its colours are laid over the scene with.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, blend == Blend::OVER_SCENE ? GL_ZERO : GL_ONE,
                      blend == Blend::OVER_SCENE ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  for (const ShaderProgram* shader : {glyphShader.get(), solidShader.get(), flatShader.get(), pictureShader.get()}) {
    shader->Use();
    glUniformMatrix4fv(shader->Uniform("uProjection"), 1, GL_FALSE, glm::value_ptr(projection));
  }
  pictureShader->Use();
  glUniform1i(pictureShader->Uniform("uPicture"), 0);
  glyphShader->Use();
  glUniform1i(glyphShader->Uniform("uAtlas"), 0);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray);
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(drawn.vertices.size() * sizeof(UiQuads::Vertex)),
               drawn.vertices.data(), GL_STREAM_DRAW);
  // In drawing order, a shader switch between runs of texts, of images and of pictures.
  for (const UiQuads::Run& run : drawn.runs) {
    (run.paint == UiQuads::Paint::GLYPH   ? glyphShader
     : run.paint == UiQuads::Paint::SOLID ? solidShader
     : run.paint == UiQuads::Paint::FLAT  ? flatShader
                                          : pictureShader)
        ->Use();
    if (run.paint == UiQuads::Paint::GLYPH || run.paint == UiQuads::Paint::PICTURE)
      glBindTexture(GL_TEXTURE_2D, run.texture);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
  }
  glDisable(GL_BLEND);
}

}  // namespace render
