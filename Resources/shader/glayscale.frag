#pragma effect grayscale
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
uniform float u_Rate;
void main() {
  vec4 c = texture2D(CC_Texture0, v_texCoord);
  float grey = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  gl_FragColor = v_fragmentColor * vec4(mix(vec3(grey), c.rgb, u_Rate), c.a);
}
