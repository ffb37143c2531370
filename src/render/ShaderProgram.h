// A linked GLSL ES 3.00 program of one vertex and one fragment shader.
#pragma once

namespace render {

class ShaderProgram {
 public:
  // Throws RenderError with the compiler's or linker's log, naming the program.
  ShaderProgram(const char* name, const char* vertexSource, const char* fragmentSource);
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  void Use() const;
  // -1 for a name the program does not use.
  int Uniform(const char* name) const;

 private:
  unsigned program = 0;
};

}  // namespace render
