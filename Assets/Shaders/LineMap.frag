#version 330 core
// Debug lines: the colour each vertex carries.
in vec2 vUV;
in vec4 vColor;

out vec4 FragColor;

void main()
{
    FragColor = vColor;
}
