/*
 * Compiles a vertex and a fragment shader, links them into one program and owns that program until
 * destruction. The constructor either leaves a linked program or throws with the GL log, having
 * deleted the shaders and the program it made. Use makes the program current, which setting
 * uniforms and drawing need first.
 */
#include "render/ShaderProgram.h"

#include <GLES3/gl3.h>

#include <string>

#include "render/RenderError.h"

namespace render {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  if (isProgram)
    glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
  else
    glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // The length counts the terminating zero and is 0 when there is no log, so one byte is the least
  // held.
  std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  if (isProgram)
    glGetProgramInfoLog(object, length, nullptr, log.data());
  else
    glGetShaderInfoLog(object, length, nullptr, log.data());
  // Going through the C string drops that terminator from the result.
  return log.c_str();
}

GLuint Compile(const char* name, GLenum stage, const char* source) {
  const GLuint shader = glCreateShader(stage);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (compiled == GL_TRUE) return shader;
  // The log goes with the shader, so it is read before the deletion.
  const std::string log = InfoLog(shader, false);
  glDeleteShader(shader);
  throw RenderError(std::string("the ") + (stage == GL_VERTEX_SHADER ? "vertex" : "fragment") + " shader of " + name +
                    " does not compile: " + log);
}

}  // namespace

ShaderProgram::ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
  const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
  GLuint fragment = 0;
  try {
    fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
  } catch (...) {
    // The vertex shader belongs to nothing yet when the fragment shader fails.
    glDeleteShader(vertex);
    throw;
  }
  program = glCreateProgram();
  glAttachShader(program, vertex);
  glAttachShader(program, fragment);
  glLinkProgram(program);
  // An attached shader is only marked here; GL frees it together with the program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return;
  const std::string log = InfoLog(program, true);
  // A constructor that throws gets no destructor call, so the program is deleted here.
  glDeleteProgram(program);
  throw RenderError(std::string("the shaders of ") + name + " do not link: " + log);
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program); }

void ShaderProgram::Use() const { glUseProgram(program); }

int ShaderProgram::Uniform(const char* name) const { return glGetUniformLocation(program, name); }

}  // namespace render
