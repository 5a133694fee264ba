/*
 * Puts each shader together from pieces of source, builds it on first use and keeps it until the
 * end, in one version that samples a picture and one that does not. A fragment shader is the
 * common head, a Sample function and a main that calls it or uses the tint alone. Use must come
 * before SetGlitch, which writes to whichever program is current. The vertex shader multiplies the
 * tint by its alpha, and each main keeps its output premultiplied to match.
 */
#include "engine/render/gl/Programs.h"

#include <GLES3/gl3.h>

#include <cmath>

#include "engine/core/Error.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

// In the order of PropertyBlock::kNames.
constexpr std::array<float, PropertyBlock::kNames.size()> kGlitchDefaults{1, 0.25f, 0.2f, 0.02f, 0.02f,
                                                                          1, 0,     30,   0.01f};
// Seconds; the glitch's noise needs small numbers.
constexpr double kGlitchPeriod = 64;

// This must come first in every shader, since GLSL allows nothing but blanks and comments before
// its version line.
constexpr const char* kHead = "#version 300 es\nprecision highp float;\n";

constexpr const char* kVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 cornerUv;
layout(location = 2) in vec4 color;
out vec2 uv;
flat out vec4 tint;
void main() {
  gl_Position = position;
  uv = cornerUv;
  tint = vec4(color.rgb * color.a, color.a);
})";

constexpr const char* kFragment = R"(
in vec2 uv;
flat in vec4 tint;
out vec4 pixel;
)";

// The bias keeps to the larger mipmap down to half its size, where a linear filter still sees every texel.
constexpr const char* kTextured = R"(
uniform highp sampler2D picture;
vec4 Sample(vec2 at) { return texture(picture, at, -0.5); }
)";
// Sampling plain white leaves the tint as it is, so the same main serves squares without a
// texture.
constexpr const char* kPlain = "vec4 Sample(vec2 at) { return vec4(1); }\n";

// The weights add up to 1, so the grey of a premultiplied colour never exceeds its alpha.
constexpr const char* kGreyscale = R"(
void main() {
  vec4 color = Sample(uv) * tint;
  pixel = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

constexpr const char* kGlitch = R"(
uniform float _GlitchOn, _NoiseIntensity, _ScanlineIntensity, _DistortStrength, _VerticalDistort;
uniform float _Speed, _Seed, _BlockRows, _ChannelOffset;
uniform float time;
uniform vec4 area;  // The sprite's corner and size in its texture.

// From -1 to 1.
float Noise(vec2 at) {
  vec3 mixed = fract(at.xyx * 0.1031);
  mixed += dot(mixed, mixed.yzx + 33.33);
  return fract((mixed.x + mixed.y) * mixed.z) * 2.0 - 1.0;
}

vec4 SampleSprite(vec2 at) {
  return Sample(area.xy + at * area.zw) * float(at == clamp(at, 0.0, 1.0));
}

void main() {
  float on = step(0.5, _GlitchOn);
  float tick = floor(time * _Speed * 12.0) + _Seed * 17.0;
  vec2 at = (uv - area.xy) / area.zw;
  float row = floor(at.y * _BlockRows);
  vec2 tear = vec2(Noise(vec2(row, tick)), Noise(vec2(tick, row + 71.0)));
  vec2 torn = at + on * tear * abs(tear) * 2.0 * vec2(_DistortStrength, _VerticalDistort);

  vec2 split = vec2(on * _ChannelOffset, 0);
  vec4 red = SampleSprite(torn + split), green = SampleSprite(torn), blue = SampleSprite(torn - split);
  vec4 color = vec4(red.r, green.g, blue.b, max(green.a, max(red.a, blue.a)));

  color.rgb += on * _NoiseIntensity * color.a * 0.5 * Noise(floor(at * 160.0) + tick * 7.0);
  color.rgb *= 1.0 - on * _ScanlineIntensity * step(0.5, fract(at.y * 60.0 + tick * 0.25));
  pixel = vec4(clamp(color.rgb, 0.0, color.a), color.a) * tint;
})";

const char* MainOf(Shader shader) {
  switch (shader) {
    case Shader::Sprite: return "void main() { pixel = Sample(uv) * tint; }";
    case Shader::UnlitColor: return "void main() { pixel = tint; }";
    case Shader::Greyscale: return kGreyscale;
    case Shader::Video: return "void main() { pixel = vec4(Sample(uv).rgb, 1) * tint; }";
    case Shader::Glitch: return kGlitch;
    // With alpha 0 and premultiplied blending, what is behind stays whole and this colour is added
    // to it.
    case Shader::Additive: return "void main() { pixel = vec4(Sample(uv).rgb * tint.rgb, 0); }";
  }
  // Reached only by a value outside the enum; a case without a return would end here too.
  throw Error("there is no such shader");
}

void Attach(GLuint program, GLenum stage, std::initializer_list<const char*> sources) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, static_cast<GLsizei>(sources.size()), sources.begin(), nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  // OpenGL only marks an attached shader for deletion, so its status and log can still be read
  // below.
  glDeleteShader(shader);  // It lives as long as the program.

  GLint compiled = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled) return;
  char problem[512] = "";
  glGetShaderInfoLog(shader, sizeof problem, nullptr, problem);
  throw Error("a shader does not compile: {}", problem);
}

void Build(GLuint program, Shader shader, bool textured) {
  Attach(program, GL_VERTEX_SHADER, {kHead, kVertex});
  // The order matters: Sample must be declared before the main that calls it.
  Attach(program, GL_FRAGMENT_SHADER, {kHead, kFragment, textured ? kTextured : kPlain, MainOf(shader)});
  glLinkProgram(program);
  GLint linked = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (!linked) throw Error("a shader does not link");
}

}  // namespace

Programs::~Programs() {
  for (const auto& [kind, program] : programs_) glDeleteProgram(program);
}

void Programs::Use(Shader shader, bool textured) {
  GLuint& program = programs_[{shader, textured}];
  // A new map entry starts at 0, which OpenGL never gives to a program, so 0 means not built yet.
  if (program == 0) Build(program = glCreateProgram(), shader, textured);
  // Skipping the repeated call relies on nothing else changing the context's program.
  if (current_ != program) glUseProgram(current_ = program);
}

void Programs::SetGlitch(const PropertyBlock& shared, const PropertyBlock* own, const Rect& uv) {
  // OpenGL reads up to a zero byte, so each name must end in one. A uniform that the compiler
  // dropped gives -1, which glUniform ignores.
  const auto place = [this](std::string_view name) { return glGetUniformLocation(current_, name.data()); };
  for (int id = 0; id < std::ssize(PropertyBlock::kNames); ++id) {
    // A value comes from the drawer's own block first, then the material's, then the defaults,
    // name by name, so a block may set just a few.
    const float fallback = shared.Get(id).value_or(kGlitchDefaults[id]);
    glUniform1f(place(PropertyBlock::kNames[id]), own ? own->Get(id).value_or(fallback) : fallback);
  }
  // The remainder is taken in double, before the narrowing, so a long run loses no precision: 130
  // seconds become 2.
  glUniform1f(place("time"), static_cast<float>(std::fmod(Time::Now(), kGlitchPeriod)));
  // The shader divides by this size, so the bounds must have some width and height.
  glUniform4f(place("area"), uv.min.x, uv.min.y, uv.Size().x, uv.Size().y);
}

}  // namespace engine
